package kvhost;

/** The engine's player: where plug-in classes find the current activity, and how they send messages to scene objects. */
public final class Player {
  /** The current activity; null until a plug-in class sets one. */
  public static volatile Object currentActivity;

  private Player() {}

  /**
   * Sends the text to the method of that name of the components of the named scene object. It is
   * delivered on the game's main thread between frames, and dropped when no such object is found.
   */
  public static native void SendMessage(String object, String method, String text);
}
