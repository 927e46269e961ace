#pragma once

/// How often this process has connected to an internet address or looked a host up, whoever asked for it.
int NetworkAttempts();
