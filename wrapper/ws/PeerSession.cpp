#include "ws/PeerSession.hpp"

#include "ws/FrameBatch.hpp"
#include "ws/FrameReader.hpp"
#include "ws/SocketSource.hpp"

#include <memory>

namespace corvantis::ws {

void servePeer(Room& room, Room::Seat seat, boost::asio::ip::tcp::socket socket, std::string buffered,
               std::string reply) {
    // The opening was read asynchronously, which left the socket
    // non-blocking; this thread's reads block, and in blocking mode each
    // one is a single system call instead of a failed read, a poll and a
    // read.
    boost::system::error_code ignored;
    socket.native_non_blocking(false, ignored);
    auto peer = std::make_shared<Peer>(std::move(socket));
    bool joined = false;
    auto opened = peer->open(reply, [&] { return joined = seat.take(peer); });
    if (!opened) {
        // Never a member to the others: it leaves without a notice.
        if (joined) room.leave(*peer);
        peer->hangUp();
        return;
    }

    SocketSource source(peer->socket(), std::move(buffered));
    FrameBatch batch;
    auto pass = [&] {
        if (!batch.empty()) room.relayFrames(*peer, batch.bytes());
        batch.clear();
    };
    while (true) {
        // Never wait on the network with messages still to pass on.
        if (batch.full() || !startsWithWholeFrame(source.ahead())) pass();
        auto frame = readFrame(source);
        if (!frame || frame->opcode == opcode::close) break;
        if (frame->opcode == opcode::text) {
            if (frame->payload.size() <= FrameBatch::smallPayload) {
                batch.add(opcode::text, frame->payload);
                continue;
            }
            pass();
            room.relay(*peer, opcode::text, frame->payload);
        } else if (frame->opcode == opcode::ping) {
            (void)peer->write(opcode::pong, frame->payload);
        }
        // Anything else, continuations and binary frames included, is dropped.
    }
    pass();
    room.leave(*peer);
    room.relay(*peer, opcode::text, byeNotice);
    peer->hangUp();
}

}  // namespace corvantis::ws
