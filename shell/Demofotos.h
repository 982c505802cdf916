#pragma once
// The pictures of the demo school: a folder "DKO" of ten class photos in
// the workstation's photo folder, written when the demo school is laid, so
// that the arts school's class photo screen has pictures to hand out.

#include <QString>

namespace Demofotos {

// Writes the ten pictures (pianoklas01.jpg to pianoklas10.jpg) into
// `fotoMap` + "DKO/"; pictures already there stay. False when the folder
// or a picture cannot be written.
bool SchrijfKlasfotos(const QString& fotoMap);

} // namespace Demofotos
