// The headless runner library (filled by the engine work).
