// The career information and memo screens.
