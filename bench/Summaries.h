#pragma once
// Each benchmark file prints the figures of its own runs once all benchmarks have run.

void printFrameSummary();
void printLoadingSummary();
