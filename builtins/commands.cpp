/*
 * The first call runs RegisterCommands; later calls return the same table.
 */
#include "builtins/commands.h"

const CmdTable& TheCmdTable() {
    static const CmdTable table(RegisterCommands);
    return table;
}
