#pragma once
// Unit changes where a number crosses from one unit to another. The model
// tables give a cabinet's height in centimetres; the geometry works in metres.

namespace qlx {

inline double metriDaCentimetri(double cm) { return cm / 100.0; }

} // namespace qlx
