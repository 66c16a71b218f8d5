// Proxy choice from a made-up environment: by scheme, all_proxy as fallback, no_proxy entries
// and "*".
#include <gtest/gtest.h>

#include "net/EnvironmentProxy.h"

namespace orbivox {
namespace {

TEST(EnvironmentProxy, ChoosesTheProxyBySchemeAndHonoursNoProxy) {
    const ProxyEnvironment env{QStringLiteral("http://proxy.lan:3128"),
                               QStringLiteral("https://user:secret@secure.lan:8443"), QString(),
                               QStringLiteral("intranet.example, .corp.example:8080 10.1.2.3")};
    const struct {
        const char* url;
        const char* host;  // empty: direct
        int port;
    } cases[] = {
        {"http://celestrak.org/x.txt", "proxy.lan", 3128},
        {"https://celestrak.org/x.txt", "secure.lan", 8443},
        {"http://intranet.example/x.txt", "", 0},
        {"http://www.intranet.example/x.txt", "", 0},
        {"http://notintranet.example/x.txt", "proxy.lan", 3128},
        {"http://a.corp.example/x.txt", "", 0},
        {"http://10.1.2.3/x.txt", "", 0},
        {"http://127.0.0.1:8080/x.txt", "", 0},
        {"http://localhost/x.txt", "", 0},
        {"http://[::1]/x.txt", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const QNetworkProxy proxy = ProxyForUrl(QUrl(QString::fromLatin1(c.url)), env);
        if (*c.host == '\0') {
            EXPECT_EQ(proxy.type(), QNetworkProxy::NoProxy);
        } else {
            EXPECT_EQ(proxy.type(), QNetworkProxy::HttpProxy);
            EXPECT_EQ(proxy.hostName(), QLatin1String(c.host));
            EXPECT_EQ(proxy.port(), c.port);
        }
    }
    EXPECT_EQ(ProxyForUrl(QUrl("https://celestrak.org/"), env).user(), "user");
}

TEST(EnvironmentProxy, FallsBackToAllProxyAndAcceptsAStar) {
    ProxyEnvironment env;
    env.allProxy = QStringLiteral("socks5://gate.lan:1080");
    EXPECT_EQ(ProxyForUrl(QUrl("https://celestrak.org/"), env).type(), QNetworkProxy::Socks5Proxy);
    env.httpProxy = QStringLiteral("plain.lan:8000");  // no scheme: an HTTP proxy
    const QNetworkProxy plain = ProxyForUrl(QUrl("http://celestrak.org/"), env);
    EXPECT_EQ(plain.type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(plain.port(), 8000);
    env.noProxy = QStringLiteral("*");
    EXPECT_EQ(ProxyForUrl(QUrl("http://celestrak.org/"), env).type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(ProxyForUrl(QUrl("http://celestrak.org/"), ProxyEnvironment{}).type(),
              QNetworkProxy::NoProxy);
}

}  // namespace
}  // namespace orbivox
