package kvhost;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Implements an interface by passing each call to a handler of the engine. */
final class ProxyHandler implements InvocationHandler {
  private static final Object[] NO_ARGUMENTS = new Object[0];

  private final long handle;
  private final String interfaceName;

  private ProxyHandler(long handle, String interfaceName) {
    this.handle = handle;
    this.interfaceName = interfaceName;
    NativeHandle.releaseWith(this, handle);
  }

  /** The named interface, found as the class path finds it. */
  static Class<?> interfaceNamed(String name) throws ClassNotFoundException {
    Class<?> type = Class.forName(name, false, ClassLoader.getSystemClassLoader());
    if (!type.isInterface()) throw new IllegalArgumentException(name + " is not an interface");
    return type;
  }

  /** An object of the interface; from here on the handle is this class's to release. */
  static Object create(Class<?> type, long handle) {
    ProxyHandler handler = new ProxyHandler(handle, type.getName());
    return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, handler);
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] args) {
    if (method.getDeclaringClass() == Object.class) {
      switch (method.getName()) {
        case "equals":
          return proxy == args[0];
        case "hashCode":
          return System.identityHashCode(proxy);
        default:
          return "kvhost proxy of " + interfaceName;
      }
    }
    Object result = invoke(handle, method.getName(), args == null ? NO_ARGUMENTS : args);
    return adapt(result, method.getReturnType());
  }

  /** The handler's answer as the method's return type has it; a primitive is never null. */
  private static Object adapt(Object value, Class<?> type) {
    if (type == void.class) return null;
    if (!type.isPrimitive()) return value;
    if (type == boolean.class) return value instanceof Boolean ? value : Boolean.FALSE;
    Number number = value instanceof Number ? (Number) value : Integer.valueOf(0);
    if (type == int.class) return number.intValue();
    if (type == long.class) return number.longValue();
    if (type == float.class) return number.floatValue();
    if (type == double.class) return number.doubleValue();
    if (type == short.class) return number.shortValue();
    if (type == byte.class) return number.byteValue();
    return (char) number.intValue();
  }

  private static native Object invoke(long handle, String method, Object[] args);
}
