// Message recipient types.
