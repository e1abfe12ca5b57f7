// The one source of a target that only compiles a set of precompiled headers for other targets.
