// Registers every game class with the engine's component registry.
