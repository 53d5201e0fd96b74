// The substitute host: plays the video editor's side of the transition interface for tests,
// the demo and the benchmarks. One header for all of its parts:
//   host_record.h    the transition record, function tables, suites, counters and faults
//   guarded_frames.h frames and memory between guard pages
//   plugin_loader.h  loading a plug-in library
//   pipl_reader.h    its property list
//   png_writer.h     pictures
#pragma once

#include "guarded_frames.h"
#include "host_record.h"
#include "pipl_reader.h"
#include "plugin_loader.h"
#include "png_writer.h"
