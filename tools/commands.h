#pragma once

#include "arguments.h"

// The subcommands of fobby-dev. Each returns the program's exit status.

namespace fobby {

int drive_command(arguments& given);
int routes_command(arguments& given);
int plan_command(arguments& given);
int tour_command(arguments& given);
int view_command(arguments& given);
int pictures_command(arguments& given);
int meshes_command(arguments& given);
int bench_command(arguments& given);

} // namespace fobby
