// Compiles the tests' precompiled Qt headers once; every test of the same kind reuses them.
