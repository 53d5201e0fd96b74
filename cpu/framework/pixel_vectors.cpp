#include "pixel_vectors.h"

namespace cpufx {

bool pixelvec::wideLumaAllowed = true;

}  // namespace cpufx
