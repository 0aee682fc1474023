# Sourced, from the top of the checkout, by the scripts that build or run the sanitizer build:
# the leak suppressions (outside libraries that keep memory for the life of the process), and
# undefined behaviour stopping the program with its stack.
LSAN_OPTIONS="suppressions=$(pwd)/tests/sanitizers/lsan.supp:print_suppressions=0"
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS UBSAN_OPTIONS
