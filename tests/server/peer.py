"""A WebSocket server that is none of ours, for the transport's tests.

Usage: peer.py [certificate key]. It prints its port, and serves until its standard input closes. It echoes every text
but those named in `serve`, and answers a plain GET of /health or /missing.
"""
import asyncio
import http
import socket
import ssl
import struct
import sys

import websockets
from websockets.frames import OP_CONT, OP_TEXT


async def serve(link):
    try:
        async for text in link:
            if text == "fragments":
                data = "5 € 🐉".encode()
                await link.write_frame(False, OP_TEXT, data[:3])
                await link.write_frame(False, OP_CONT, data[3:8])
                await link.write_frame(True, OP_CONT, data[8:])
            elif text == "ping me":
                await (await link.ping(b"there?"))
                await link.send("ponged")
            elif text == "close":
                await link.close()
            elif text == "reset":
                raw = link.transport.get_extra_info("socket")
                raw.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                link.transport.abort()
            else:
                await link.send(text)
    except websockets.ConnectionClosed:
        pass


async def plain_http(path, _headers):
    return {"/health": (http.HTTPStatus.OK, [], b"well"), "/missing": (http.HTTPStatus.NOT_FOUND, [], b"")}.get(path)


async def main():
    tls = None
    if len(sys.argv) == 3:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(*sys.argv[1:])
    server = await websockets.serve(serve, "127.0.0.1", 0, ssl=tls, max_size=None, process_request=plain_http)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.get_running_loop().run_in_executor(None, sys.stdin.read)


asyncio.run(main())
