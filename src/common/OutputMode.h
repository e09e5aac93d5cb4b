#pragma once

namespace kalivo {

// Every generator writes either a complete HTML document or only the calendar
// code for pasting into another page.
enum class OutputMode { Html, Code };

}  // namespace kalivo
