#pragma once
// Model codes in assertion messages by their names.
#include "platform/Catalogo.h"

#include <ostream>

namespace qlx::catalogo {

inline std::ostream &operator<<(std::ostream &o, CodiceModello c)
{
    const QString nome = nomeModello(c);
    return o << (nome.isEmpty() ? std::string("no model") : nome.toStdString());
}

inline void PrintTo(CodiceModello c, std::ostream *o) { *o << c; }

} // namespace qlx::catalogo
