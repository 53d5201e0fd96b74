#include "chroma_leaks_params.h"
