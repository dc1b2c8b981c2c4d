package kvtest;

public interface Listener {
  int Heard(String text, int count);
}
