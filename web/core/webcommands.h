#pragma once
// The vocabulary of the browser build: what of the language it can run so far.

class SX_CommandRegistrar;

void RegisterWebCommands(SX_CommandRegistrar& registrar);
