#pragma once
namespace vantrel {
void transcutaneous_pacing(); // "pace 70", "pace 80 ma", "stop pacing"; also "pacer"
void intraosseous_needle();   // "io", "stop io"
} // namespace vantrel
