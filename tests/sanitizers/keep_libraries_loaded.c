/* Preloaded into every process of the sanitizer test pass: dlclose() keeps
 * the library loaded.
 *
 * Mesa's software OpenGL driver (swrast_dri.so), which Qt WebEngine's GPU
 * thread uses when there is no GPU, keeps a few blocks in its own globals.
 * glvnd unloads the driver when Qt closes its X connection, before the leak
 * check at exit; the blocks then look leaked, and their allocation stacks
 * point into a library that is gone, so no suppression can name them. With
 * the driver still loaded they are what they are: reachable. Nothing else
 * changes: a library is only ever unloaded on the way out. */
int dlclose(void* handle) {
  (void)handle;
  return 0;
}
