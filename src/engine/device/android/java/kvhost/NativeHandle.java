package kvhost;

import java.lang.ref.Cleaner;

/** Lets the engine go of what an object holds for it once the object is no longer reachable. */
final class NativeHandle {
  private static final Cleaner cleaner = Cleaner.create();

  private NativeHandle() {}

  static void releaseWith(Object owner, long handle) {
    cleaner.register(owner, new Release(handle));
  }

  private static native void release(long handle);

  private static final class Release implements Runnable {
    private final long handle;

    Release(long handle) {
      this.handle = handle;
    }

    @Override
    public void run() {
      release(handle);
    }
  }
}
