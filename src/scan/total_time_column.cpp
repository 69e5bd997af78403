#include "scan/total_time_column.h"

namespace seqlist {

void total_time_column::form_thousands(std::int32_t thousands) {
  thousands_ = thousands;
  length_ = static_cast<std::size_t>(put_decimal(text_, thousands, 6) - text_);
}

}  // namespace seqlist
