#pragma once
// Company 1 (or a demo company with its own parameters) asks a fake document server on 127.0.0.1
// for its suppliers' DANFE, and the desktop's opener records what it is asked to open; both as they
// were once this goes.
#include <memory>
#include <string>

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include "fixtures/FakeServidorEdoc.h"
#include "platform/db/Sql.h"
#include "platform/os/Folders.h"
#include "platform/os/Shell.h"

namespace purchasetest {

class ServidorDanfe {
public:
    // `sql` runs a statement as the database's owner.
    template <class Sql>
    explicit ServidorDanfe(Sql sql) {
        sql("UPDATE velmo_fis.empresa SET cgc = '12.345.678/0001-95' WHERE codigo_empresa = 1 AND cgc IS NULL");
        const std::string cnpj =
            platform::db::Sql("SELECT velmo.so_numero(cgc) FROM velmo_fis.empresa WHERE codigo_empresa = 1", {}).Text().toStdString();
        inicia({cnpj, "DEMO", "compras", "senha-edoc"});
        sql("INSERT INTO velmo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha, edoc_delimitador) "
            "VALUES (1, '127.0.0.1', " + std::to_string(servidor->porta()) + ", 'DEMO', 'compras', 'senha-edoc', '|') "
            "ON CONFLICT (codigo_empresa) DO UPDATE SET edoc_host = EXCLUDED.edoc_host, edoc_porta = EXCLUDED.edoc_porta, "
            "edoc_grupo = EXCLUDED.edoc_grupo, edoc_usuario = EXCLUDED.edoc_usuario, edoc_senha = EXCLUDED.edoc_senha, "
            "edoc_delimitador = EXCLUDED.edoc_delimitador");
    }
    // The demo's own document-server parameters of `empresa`, as the main job's server takes
    // `login`: only the port moves to this fake's, as scripts/run moves it.
    template <class Sql>
    ServidorDanfe(Sql sql, long long empresa, const fakes::FakeServidorEdoc::Login& login) {
        inicia(login);
        sql("UPDATE velmo_nfe.parametros SET edoc_porta = " + std::to_string(servidor->porta()) + " WHERE codigo_empresa = " +
            std::to_string(empresa) + " AND edoc_host = '127.0.0.1'");
    }
    ~ServidorDanfe() { platform::os::launcher() = salvo; }
    ServidorDanfe(const ServidorDanfe&) = delete;
    ServidorDanfe& operator=(const ServidorDanfe&) = delete;

    // The PDF the document server gave for `chave`, written to the clerk's own temporary folder
    // as key + ".pdf" (removed here) and opened once; asked by the key.
    void confereAberto(const QString& chave) {
        const QString arquivo = platform::os::privateTempFolder() + chave + QStringLiteral(".pdf");
        EXPECT_EQ(abertos, QStringList{arquivo});
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll().startsWith("%PDF-"));
        f.close();
        QFile::remove(arquivo);
        const auto pedidos = servidor->pedidos();
        ASSERT_FALSE(pedidos.empty());
        EXPECT_EQ(pedidos.front().alvo, "/VoruzizEROVad/nfe/imprime?ChaveNota=" + chave.toStdString() + "&Url=1");
        abertos.clear();
    }
    std::unique_ptr<fakes::FakeServidorEdoc> servidor;
    QStringList abertos;

private:
    void inicia(const fakes::FakeServidorEdoc::Login& login) {
        servidor = std::make_unique<fakes::FakeServidorEdoc>(login);
        servidor->impressao();
        salvo = platform::os::launcher();
        platform::os::launcher() = [this](const QString&, const QStringList& args) {
            abertos << args.last();
            return true;
        };
    }
    platform::os::Launcher salvo;
};

}  // namespace purchasetest
