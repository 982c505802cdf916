// Nothing: the fixture only configures.
