// The program that carries the suites' shared precompiled header. It has no
// tests of its own; GoogleTest's main runs none.
