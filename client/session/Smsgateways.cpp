// The SMS gateways.
