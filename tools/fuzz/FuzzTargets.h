#pragma once
// One entry per reader of a file the program takes from outside. Each runs
// the reader on arbitrary bytes and checks what every reading must keep,
// aborting when it does not; the fuzzers and the seed-corpus tests call them.
#include <cstddef>
#include <cstdint>

namespace qlx::fuzz {

void progetto(const uint8_t *data, size_t size);  // .qlx project files
void unita(const uint8_t *data, size_t size);     // unit.ini
void arrayCfg(const uint8_t *data, size_t size);  // arraycfg.ini
void array705(const uint8_t *data, size_t size);  // array705.ini
void opzioni(const uint8_t *data, size_t size);   // PROJECT/QLX_opt.inf
void splIni(const uint8_t *data, size_t size);    // SPL.ini

} // namespace qlx::fuzz
