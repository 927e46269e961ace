#pragma once

/// How often this process has made an internet socket, connected to an internet address or looked a host up,
/// whoever asked for it.
int NetworkAttempts();
