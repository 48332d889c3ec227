#pragma once
// What the NFS-e tests of the document-server panel share: a clone of the demo with the send
// fixture's notes 984001-984003, the fake document server on 127.0.0.1 logged in as company 2
// (the panel's company) and the panel opened on that company.
#include <QFile>

#include <memory>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"

class NFSeTeste : public billingtest::BibliotecaClonada {
protected:
    static constexpr int kEmpresaLogin = 2;

    void SetUp() override {
        BibliotecaClonada::SetUp();
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/envio_notas.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
        servidor = std::make_unique<fakes::FakeServidorEdoc>(fakes::FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = :e", {{"p", servidor->porta()}, {"e", kEmpresaLogin}});
        edoc::RegistraSetaChaveNFSe();
    }
    void TearDown() override {
        referencia.reset();
        if (edoc::F_eDoc.Assigned()) edoc::F_eDoc->Free();
        BibliotecaClonada::TearDown();
    }
    edoc::TF_eDoc& painel() {
        referencia = edoc::CreateEDocInterface(kEmpresaLogin);
        edoc::TF_eDoc& p = *edoc::F_eDoc;
        p.vCodigoEmpresa = kEmpresaLogin;
        p.carregarParametrosEdoc(QVariant());
        return p;
    }
    platform::db::Query& seleciona(edoc::TF_eDoc& p, const QList<long long>& notas) {
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, notas);
        p.Q_NFeSelecionada->Close();
        p.Q_NFeSelecionada->Open();
        return *p.Q_NFeSelecionada;
    }
    QString campo(long long id, const char* coluna) {
        return db().scalar(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :n").arg(QString::fromLatin1(coluna)),
                           {{"n", id}})
            .toString();
    }

    std::unique_ptr<fakes::FakeServidorEdoc> servidor;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
};
