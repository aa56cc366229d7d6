/*
 * Binds a loopback port for the object's lifetime and reports which one the system chose.
 */
#include "standins/server/kept_port.h"

#include <boost/asio/ip/tcp.hpp>

namespace standins {

namespace asio = boost::asio;
using asio::ip::tcp;

struct KeptPort::Socket {
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
};

KeptPort::KeptPort() : _socket(std::make_unique<Socket>()) {
    tcp::acceptor& acceptor = _socket->acceptor;
    acceptor.open(tcp::v4());
    // Must come before bind, which is when the system takes this option into account.
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind({asio::ip::address_v4::loopback(), 0});
}

KeptPort::~KeptPort() = default;

uint16_t KeptPort::Number() const {
    return _socket->acceptor.local_endpoint().port();
}

} // namespace standins
