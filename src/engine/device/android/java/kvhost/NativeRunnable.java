package kvhost;

/** A runnable whose run() calls an action of the engine, on the thread that runs it. */
final class NativeRunnable implements Runnable {
  private final long handle;

  NativeRunnable(long handle) {
    this.handle = handle;
    NativeHandle.releaseWith(this, handle);
  }

  @Override
  public void run() {
    run(handle);
  }

  private static native void run(long handle);
}
