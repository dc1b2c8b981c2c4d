package kvtest;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** What the bridge tests call: overloads, texts, failures, threads and objects to count. */
public final class Probe {
  public static final String Greeting = "你好 😀";

  private static final List<WeakReference<Object>> kept = new ArrayList<>();

  private Probe() {}

  public static String Take() { return "()"; }
  public static String Take(int a) { return "(int)"; }
  public static String Take(String a) { return "(String)"; }
  public static String Take(Object a) { return "(Object)"; }
  public static String Take(int a, String b) { return "(int,String)"; }
  public static String Take(long a, long b, long c) { return "(long,long,long)"; }
  public static String Take(boolean a, byte[] b, String[] c, float d) {
    return "(boolean,byte[],String[],float)";
  }
  public static String Take(int a, int b, int c, int d, int e) { return "(int x5)"; }
  public static String Take(String a, String b, String c, String d, String e, String f) {
    return "(String x6)";
  }

  public static int Only(int a) { return a * 2; }

  public static double Sum(int a, long b, double c, float d, short e, byte f) {
    return a + b + c + d + e + f;
  }

  public static String Echo(String text) { return text; }
  public static int Length(String text) { return text.length(); }
  public static String Shout(String text) { return text + "！🎉"; }
  public static byte[] EchoBytes(byte[] bytes) { return bytes; }
  public static String[] EchoTexts(String[] texts) { return texts; }
  public static void Ignore(String text) {}

  public static void Fail(String message) { throw new IllegalStateException(message); }

  public static Counter NewCounter(int count) { return new Counter(count); }
  public static int CountOf(Counter counter) { return counter.count; }

  /** What the listener answers, heard on a thread of Java's own. */
  public static int CallFromThread(Listener listener, String text) throws InterruptedException {
    int[] answer = new int[1];
    OnThread(() -> answer[0] = listener.Heard(text, 2));
    return answer[0];
  }

  public static void RunOnThread(Runnable runnable) throws InterruptedException {
    OnThread(runnable);
  }

  public static void MessageFromThread(String object, String method, String text)
      throws InterruptedException {
    OnThread(() -> kvhost.Player.SendMessage(object, method, text));
  }

  /** Runs the step on a thread of its own, and throws what it threw. */
  private static void OnThread(Runnable step) throws InterruptedException {
    RuntimeException[] failure = new RuntimeException[1];
    Thread thread = new Thread(() -> {
      try {
        step.run();
      } catch (RuntimeException thrown) {
        failure[0] = thrown;
      }
    });
    thread.start();
    thread.join();
    if (failure[0] != null) throw failure[0];
  }

  /** A new object, remembered weakly with the text that it was given. */
  public static Object Keep(String text) {
    Object token = new Object();
    synchronized (kept) {
      kept.add(new WeakReference<>(text));
      kept.add(new WeakReference<>(token));
    }
    return token;
  }

  /** How many of the kept objects are still reachable, once the collector has had its chance. */
  public static int LiveKept() throws InterruptedException {
    int live = 0;
    for (int attempt = 0; attempt < 50; ++attempt) {
      Collect();
      live = 0;
      synchronized (kept) {
        for (WeakReference<Object> reference : kept) {
          if (reference.get() != null) ++live;
        }
      }
      if (live == 0) break;
    }
    return live;
  }

  public static void Collect() throws InterruptedException {
    System.gc();
    Thread.sleep(10);
  }
}
