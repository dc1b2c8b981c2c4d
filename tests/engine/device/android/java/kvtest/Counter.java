package kvtest;

public final class Counter {
  public int count;

  Counter(int count) { this.count = count; }

  public int Add(int more) { return count += more; }
}
