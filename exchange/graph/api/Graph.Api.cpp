// The Graph REST client; see Graph.Api.h.
