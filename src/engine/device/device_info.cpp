/*
 * Answers are read from the system at each call and nothing is kept in between: the kernel's route
 * tables, the interface list and the machine id files. Reachability rests on the name of the
 * interface that holds a default route, matched by prefix. The identifier is an MD5 over a fixed
 * text followed by the machine id.
 */
#include "engine/device/device_info.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <net/route.h>

#include <array>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/base/bytes.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/md5.h"

namespace kv {
namespace {

// Interfaces of the mobile data modem, as kernels name them.
constexpr std::array<std::string_view, 5> kCarrierInterfaces = {"rmnet", "wwan", "ccmni", "ppp",
                                                                "pdp"};
// Tried in this order. Where both files hold an id the first decides, so reordering them could
// change a machine's identifier.
constexpr std::array<std::string_view, 2> kMachineIdFiles = {"/etc/machine-id",
                                                             "/var/lib/dbus/machine-id"};
// Keeps the id apart from those that other programs derive from the same machine id.
constexpr std::string_view kIdPurpose = "kvhost device identifier\n";

// A prefix is enough because kernels number their interfaces: "rmnet0" matches "rmnet", while
// "eth0" and "wlan0" match nothing and count as a local network.
bool IsCarrier(std::string_view interfaceName) {
  for (std::string_view prefix : kCarrierInterfaces) {
    if (interfaceName.starts_with(prefix)) return true;
  }
  return false;
}

// The interface of an IPv4 or IPv6 default route that is up, or the empty text.
std::string DefaultRouteInterface() {
  // A table that cannot be opened yields no lines, so the search moves on and may end with the
  // empty text.
  std::ifstream ipv4("/proc/net/route");
  std::string line;
  std::getline(ipv4, line);  // the heading
  while (std::getline(ipv4, line)) {
    std::istringstream fields(line);
    std::string name, destination, gateway;
    unsigned flags = 0;
    // The flags are hexadecimal without a prefix: "0003" reads as 3, which contains RTF_UP.
    fields >> name >> destination >> gateway >> std::hex >> flags;
    if (fields && destination == "00000000" && (flags & RTF_UP)) return name;
  }
  std::ifstream ipv6("/proc/net/ipv6_route");
  while (std::getline(ipv6, line)) {
    std::istringstream fields(line);
    std::string destination, prefix, skipped, name;
    unsigned flags = 0;
    fields >> destination >> prefix;
    // Passes over the source network, its prefix length, the next hop, the metric and two
    // counters, which stand between the destination and the flags.
    for (int i = 0; i < 6; ++i) fields >> skipped;
    fields >> std::hex >> flags >> name;
    const bool isDefault = destination == std::string(32, '0') && prefix == "00";
    // The kernel may list a rejecting default route on "lo" where IPv6 leads nowhere; taking it
    // would report a network that is not there.
    if (fields && isDefault && name != "lo" && (flags & RTF_UP) && !(flags & RTF_REJECT)) {
      return name;
    }
  }
  return {};
}

struct FreeAddresses {
  void operator()(ifaddrs* addresses) const { freeifaddrs(addresses); }
};

}  // namespace

std::string_view DeviceInfo::RuntimePlatform() {
#if defined(__ANDROID__)
  return "Android";
#else
  return "Linux";
#endif
}

NetworkReachability DeviceInfo::InternetReachability() {
  const std::string name = DefaultRouteInterface();
  if (name.empty()) return NetworkReachability::NotReachable;
  return IsCarrier(name) ? NetworkReachability::ViaCarrierDataNetwork
                         : NetworkReachability::ViaLocalAreaNetwork;
}

std::string DeviceInfo::LocalIpAddress() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  const std::unique_ptr<ifaddrs, FreeAddresses> owned(list);
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    // An interface may have no address at all, so the pointer is tested before the family is read.
    const bool usable = entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET &&
                        (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK);
    if (!usable) continue;
    std::array<char, INET_ADDRSTRLEN> text{};
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if (inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size())) return text.data();
  }
  return {};
}

std::string DeviceInfo::UniqueIdentifier() {
  for (std::string_view file : kMachineIdFiles) {
    if (IsAbsent(file)) continue;
    std::string id = ReadFile(file);
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    // A file that is blank after trimming is passed over for the next one.
    if (!id.empty()) return Md5Of(AsBytes(std::string(kIdPurpose) + id));
  }
  throw Error(ErrorKind::NotFound, "this machine has no id in {}", kMachineIdFiles[0]);
}

}  // namespace kv
