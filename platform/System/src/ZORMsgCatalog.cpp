// Filled in with the message catalogues.
