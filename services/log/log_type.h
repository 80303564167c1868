#pragma once

// Level of a tagged log line.
enum class logType { debug = 0, warning = 1, error = 2 };
