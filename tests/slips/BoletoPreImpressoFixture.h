#pragma once
// The pre-printed slip tests: the slip data of DadosBoletoFixture.h on a database of the test's
// own (the routines commit every title), title 4721 filled so that one slip touches every
// field of every layout, two remarks on it, the cooperative set, the printers writing to a file
// of a temporary folder and the dialog script answering the set-up.
#include <gtest/gtest.h>

#include <libpq-fe.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "DadosBoletoFixture.h"
#include "fixtures/TesteBanco.h"
#include "frame/U_Impressao.h"
#include "library/U_Impressao_Tabela.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/ui/Dialogs.h"

namespace boletoteste {

inline const char* const kBoletoPreImpresso =
    "UPDATE velmo_fin.titulo_receber SET valor = 1234.56, desconto = 1, data_desconto = '2026-11-20', "
    "  mora_diaria = 0.41, data_emissao = '2026-11-01', data_vencimento = '2026-12-01' WHERE sequencial_titulo_receber = 4721;"
    "UPDATE velmo_fin.titulo_receber SET data_vencimento = '2026-12-01 10:30' WHERE sequencial_titulo_receber = 4723;"
    "UPDATE velmo_fin.especie_cobranca SET valor_minimo = 2000, taxa_adicional = 3.5, percentual_mora_diaria = 0.33 "
    "  WHERE id_especie_cobranca = 4701;"
    "UPDATE velmo_fin.cliente SET endereco_cobranca = 'Rua da Cobrança', uf_cobranca = 'PR' WHERE codigo_cliente = 4701;"
    "UPDATE velmo_ven.pedido SET id_especie_cobranca = 4701, codigo_representante = NULL WHERE sequencial_pedido = 4701;"
    "INSERT INTO velmo_fin.titulo_receber_observacao (sequencial_titulo_receber, observacao, observacao2) "
    "  VALUES (4721, 'nota', '123'), (4721, 'nota', '456');"
    "UPDATE velmo.config_velmo SET codigo_cooperativa = 7;";

// The columns the slip routines read, as a caller other than the slip dialog gives them (the
// billing screen's): the titles under selection key 0, by title number.
inline const char* const kConsultaBoletos =
    "SELECT CAST(:numero_primeiro_boleto AS numeric) AS numero_primeiro_boleto, t.sequencial_titulo_receber, "
    "t.data_vencimento, t.data_emissao, t.numero_titulo, t.valor, round(t.valor * t.desconto / 100, 2) AS valor_desconto, "
    "t.data_desconto, t.mora_diaria, CAST(0.0033 AS numeric) AS mora, '11.222.333/0001-81' AS cnpj, "
    "'MERCADO BOLETO LTDA, 12.345.678/0001-95' AS nome_cgc_cliente, 'MERCADO BOLETO LTDA' AS razao_social, "
    "'12.345.678/0001-95' AS cnpj_cliente, 'RUA DA COBRANCA' AS endereco, 'BAIRRO DA COBRANCA' AS bairro, "
    "'85801-111' AS cep, 'CASCAVEL' AS cidade, 'PR' AS uf, '4701/12' AS codigo_cliente_representante, "
    "'4701' AS codigo_cliente, '12' AS codigo_representante, ec.valor_minimo AS valor_minimo_boleto, "
    "ec.taxa_adicional, 'NAO ACEITAR APOS 30 DIAS' AS observacao_especie "
    "FROM velmo_fin.titulo_receber t JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca "
    "WHERE t.sequencial_titulo_receber IN (SELECT numero FROM velmo.clausula_in WHERE chave = 0) ORDER BY t.numero_titulo";

// The slip rows of the export table (form C), registered as the library registers them.
#define BOLETO_LINHA(nome, forma, tipo, rotina) BOLETO_LINHA_##forma(nome, tipo, rotina)
#define BOLETO_LINHA_A(nome, tipo, rotina)
#define BOLETO_LINHA_B(nome, tipo, rotina)
#define BOLETO_LINHA_C(nome, tipo, rotina)                                                                    \
    velmo::RotinaImpressao{#nome, velmo::FormaArgumentos::C,                                                  \
                           reinterpret_cast<void (*)()>(+[](void* a, void* b) { velmo::impressao::chamaC(&rotina, a, b); }), \
                           velmo::TipoDocumento::tipo},
#define BOLETO_SEM_ROTINA(nome, forma, tipo)
inline void registraRotinasBoleto() {
    static const velmo::RotinaImpressao rotinas[] = {VELMO_TABELA_IMPRESSAO(BOLETO_LINHA, BOLETO_SEM_ROTINA)};
    velmo::RegistraRotinasImpressao(rotinas, std::size(rotinas));
}

class BoletoPreImpresso : public testdb::TesteBanco {
protected:
    BoletoPreImpresso() : TesteBanco(false) {}
    void SetUp() override {
        nome = conectaClone("t_boleto_pre_", &sessao);
        executaSql(kDadosBoleto);
        executaSql(kBoletoPreImpresso);
        db = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
        db->setHandle(conn);
        QCoreApplication::setOrganizationName(QStringLiteral("velmo-teste"));
        QCoreApplication::setApplicationName(QStringLiteral("boleto-pre-impresso"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pasta.path());
        QSettings().clear();
        QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), saida());
        usaScript = std::make_unique<platform::ui::ScopedDialogScript>(script);
        registraRotinasBoleto();
    }
    void TearDown() override {
        usaScript.reset();
        QSettings().clear();
        db.reset();
        desconecta();
        testdb::dropClone(nome);
    }

    QString saida() const { return pasta.filePath(QStringLiteral("epson.prn")); }
    QByteArray impresso() const {
        QFile f(saida());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The slip query of the billing screen's columns over these titles.
    std::unique_ptr<platform::db::Query> consulta(std::initializer_list<long long> titulos, long long primeiro = 1000) {
        velmo::LimpaClausulaIn(0);
        for (long long t : titulos) velmo::InsereClausulaIn(0, t);
        auto q = std::make_unique<platform::db::Query>();
        q->SetSql(QString::fromUtf8(kConsultaBoletos));
        q->ParamByName(QStringLiteral("numero_primeiro_boleto")).setAsInteger(primeiro);
        return q;
    }
    void confirmaSetup() {
        script.ExpectModal(QStringLiteral("SetupImpressora"),
                           [](platform::ui::Form& f) { static_cast<platform::print::SetupImpressoraMatricial&>(f).B_OK->Press(); });
    }
    void cancelaSetup() {
        script.ExpectModal(QStringLiteral("SetupImpressora"), [](platform::ui::Form& f) {
            static_cast<platform::print::SetupImpressoraMatricial&>(f).B_Cancelar->Press();
        });
    }
    // A value read by a second session, so only what was committed counts.
    std::string deOutraConexao(const std::string& sql) {
        PGconn* c = PQconnectdb(sessao.c_str());
        PGresult* r = PQexec(c, sql.c_str());
        std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        PQfinish(c);
        return v;
    }
    // "number:state" of each title, by key.
    std::string titulos() {
        return deOutraConexao(
            "SELECT string_agg(sequencial_titulo_receber || '=' || COALESCE(numero_titulo_banco, '-') || ':' || "
            "COALESCE(situacao, '-'), ' ' ORDER BY sequencial_titulo_receber) FROM velmo_fin.titulo_receber");
    }

    std::string nome, sessao;
    std::unique_ptr<platform::db::Database> db;
    QTemporaryDir pasta;
    platform::ui::DialogScript script;
    std::unique_ptr<platform::ui::ScopedDialogScript> usaScript;
};

}  // namespace boletoteste
