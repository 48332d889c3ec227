// The slip of one title laid out in the slip component from the slip query's real row: bank,
// wallet, beneficiary code, amounts, instructions and their eight lines, the reset between
// titles, the refused COM-component accounts and the whole assembly with its approval check.
#include <gtest/gtest.h>

#include <functional>

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include "DadosBoletoFixture.h"
#include "fixtures/TesteBanco.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "slips/U_EdocImpressaoBoleto.h"
#include "slips/U_MontagemBoleto.h"

using platform::boleto::Titulo;
using platform::ui::DialogScript;
using platform::ui::Form;
using platform::ui::ScopedDialogScript;
using rtl::Decimal;
using slips::TF_eDocImpressaoBoleto;

namespace {

// Banks 107, 741, 33, 399 and 453 on the fixture's account, and company 1.
const char* const kBancosMontagem =
    "INSERT INTO velmo_fin.banco (codigo_banco, nome, sequencial_conta_corrente, tipo_numeracao_boleto, numero_boleto, "
    "  codigo_empresa_banco, digito_empresa_banco) VALUES "
    "  (107, 'Banco BBM', 4701, 'B', 0, '7654321', '9'), (741, 'Banco Ribeirão Preto', 4701, 'B', 0, '7654321', '9'), "
    "  (33, 'Banco Santander', 4701, 'B', 0, '1234567', '9'), (399, 'HSBC', 4701, 'B', 0, '7654321', '9'), "
    "  (453, 'Banco Rural', 4701, 'B', 0, '7654321', '9');"
    "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, cgc, cep) VALUES (1, 'Matriz', '11.222.333/0001-81', '85800-000');";

class MontagemBoleto : public testdb::TesteBanco {
protected:
    explicit MontagemBoleto(bool transacao = true) : TesteBanco(transacao), comTransacao_(transacao) {}
    void SetUp() override {
        if (comTransacao_) {
            TesteBanco::SetUp();
        } else {
            // The whole assembly commits its slip number: a database of its own.
            static int n = 0;
            nome = "t_montagem_boleto_" + std::to_string(getpid()) + "_" + std::to_string(++n);
            testdb::createClone(nome);
            std::string sessao = testdb::conninfo();
            sessao.replace(sessao.find("dbname="), std::string::npos, "dbname=" + nome);
            conecta(sessao);
        }
        db = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
        db->setHandle(conn);
        executaSql(boletoteste::kDadosBoleto);
        executaSql(kBancosMontagem);
        servico = Form::Create<TF_eDocImpressaoBoleto>(nullptr);
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
    }
    void TearDown() override {
        EXPECT_TRUE(script.Done()) << "dialogs left in the script";
        if (servico) servico->Free();
        db.reset();
        if (nome.empty()) {
            TesteBanco::TearDown();
        } else {
            desconecta();
            testdb::dropClone(nome);
        }
    }
    void abre(int titulo, int opcaoValor) {
        velmo::LimpaClausulaIn(10);
        velmo::InsereClausulaIn(10, titulo);
        servico->AbreConsultaBoletos(false, QStringLiteral("M"), opcaoValor, QDateTime(QDate(2026, 12, 11), QTime()));
        ASSERT_TRUE(servico->Q_Impressao_Boleto_Laser->Locate("SEQUENCIAL_TITULO_RECEBER", titulo));
    }
    // Lays title 4721 out in t under the method, interest rule, value option and observation.
    slips::BoletoMontado preenche(Titulo& t, const QString& metodo = {}, const QString& mora = {}, int opcaoValor = 0,
                                  const QVariant& observacao = {}) {
        abre(4721, opcaoValor);
        slips::ContextoMontagemBoleto ctx;
        ctx.Metodo_Faturamento = metodo;
        ctx.Calculo_Mora = mora;
        ctx.OpcaoValor = opcaoValor;
        slips::BoletoMontado saida;
        slips::ObservacaoBanco obs{observacao, 0};
        slips::PreencheTituloBoleto(
            *servico->Q_Impressao_Boleto_Laser, ctx, QStringLiteral("41"), {}, obs,
            [&](const QString& texto, int gerar) { return servico->SubstituiObservacao(texto, gerar, opcaoValor); }, servico->Observacao, t,
            saida);
        return saida;
    }
    TF_eDocImpressaoBoleto* servico = nullptr;
    DialogScript script;
    std::unique_ptr<platform::db::Database> db;
    std::string nome;
    bool comTransacao_;
};

class MontagemBoletoCompleta : public MontagemBoleto {
protected:
    MontagemBoletoCompleta() : MontagemBoleto(false) {}
};

TEST_F(MontagemBoleto, TheTitlesRowGivesTheSlipOfItsBankAndMethod) {
    struct Caso {
        const char* nome;
        const char* sql;
        const char* metodo;
        const char* mora;
        int opcaoValor;
        std::function<void(const Titulo&, const slips::BoletoMontado&)> confere;
        const char* erro = nullptr;  // the bank's layout refuses the slip as laid out
    };
    const QString multaH = QStringLiteral("Após o vencimento cobrar R$2,00 diários, referentes a mora.");
    const QString bbm = QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    const Caso casos[] = {
        {"107 as 237, its fine sentence with the title's fine amount", "UPDATE velmo_fin.titulo_receber SET codigo_banco = 107",
         "METODO_H", "", 0,
         [&](const Titulo& t, const slips::BoletoMontado& s) {
             EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo, "237");
             EXPECT_EQ(t.Instrucoes, QStringList({multaH, bbm}));
             EXPECT_EQ(t.EspecieDocumento, platform::boleto::EspecieDocumento::Fatura);
             EXPECT_EQ(s.LinhasInstrucao, QStringList({multaH, bbm.left(70), "", "", "", "", "", ""}));
             EXPECT_EQ(s.LinhaDigitavel.size(), 47);
         }},
        {"741 as 237 with wallet 19", "UPDATE velmo_fin.titulo_receber SET codigo_banco = 741", "", "", 0,
         [](const Titulo& t, const slips::BoletoMontado&) {
             EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo, "237");
             EXPECT_EQ(t.Carteira, "19");
         }},
        {"33 with a 7-character code", "UPDATE velmo_fin.titulo_receber SET codigo_banco = 33", "", "", 0,
         [](const Titulo& t, const slips::BoletoMontado&) { EXPECT_EQ(t.Cedente.CodigoCedente, "1234567"); }},
        {"33 with an 8-character code",
         "UPDATE velmo_fin.titulo_receber SET codigo_banco = 33; UPDATE velmo_fin.banco SET codigo_empresa_banco = '12345678' "
         "WHERE codigo_banco = 33",
         "", "", 0, [](const Titulo& t, const slips::BoletoMontado&) { EXPECT_EQ(t.Cedente.CodigoCedente, "012345678"); },
         "O campo Código do Beneficiário (012345678) tem mais de 7 dígitos."},
        {"399 registered", "UPDATE velmo_fin.titulo_receber SET codigo_banco = 399", "", "", 0,
         [](const Titulo& t, const slips::BoletoMontado&) { EXPECT_EQ(t.Carteira, "CSB"); }},
        {"399 not registered",
         "UPDATE velmo_fin.titulo_receber SET codigo_banco = 399; UPDATE velmo_fin.especie_cobranca SET cobranca_registrada = 0", "", "",
         0, [](const Titulo& t, const slips::BoletoMontado&) { EXPECT_EQ(t.Carteira, "CNR"); }},
        {"453 with its contract",
         "UPDATE velmo_fin.titulo_receber SET codigo_banco = 453; UPDATE velmo_fin.carteira SET carteira_impressao = NULL;"
         "UPDATE velmo_fin.conta_corrente SET identificacao_empresa_cobranca = '0000AB1234567X'",
         "", "", 0,
         [](const Titulo& t, const slips::BoletoMontado&) {
             EXPECT_EQ(t.Carteira, "CS-46");
             EXPECT_EQ(t.Cedente.ContaBancaria.TipoContrato, "AB");
             EXPECT_EQ(t.Cedente.ContaBancaria.NumeroContrato, "1234567");
             EXPECT_EQ(t.Cedente.ContaBancaria.DigitoContrato, "X");
         }},
        {"option 2 drops discount, interest and the fine sentence",
         "UPDATE velmo_fin.titulo_receber SET codigo_banco = 107, desconto = 10, data_desconto = '2026-11-20'", "METODO_H", "", 2,
         [&](const Titulo& t, const slips::BoletoMontado&) {
             EXPECT_EQ(t.ValorAbatimento, Decimal());
             EXPECT_EQ(t.ValorDesconto, Decimal());
             EXPECT_EQ(t.ValorMoraJuros, Decimal());
             EXPECT_EQ(t.Instrucoes,
                       QStringList({bbm, "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.",
                                    "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS."}));
         }},
        {"METODO_B company 1 at 300.00", "UPDATE velmo_fin.titulo_receber SET codigo_empresa_local = 1, valor = 300.00", "METODO_B", "", 0,
         [](const Titulo& t, const slips::BoletoMontado&) {
             EXPECT_EQ(t.Instrucoes.value(1), "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO");
         }},
        {"METODO_B company 1 at 300.01", "UPDATE velmo_fin.titulo_receber SET codigo_empresa_local = 1, valor = 300.01", "METODO_B", "", 0,
         [](const Titulo& t, const slips::BoletoMontado&) {
             EXPECT_EQ(t.Instrucoes.value(1), "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO");
         }},
        {"interest METODO_C", "UPDATE velmo_fin.titulo_receber SET valor = 1000.00, mora_diaria = 0.033", "", "METODO_C", 0,
         [](const Titulo& t, const slips::BoletoMontado&) { EXPECT_EQ(t.ValorMoraJuros, Decimal::fromString(u"0.33")); }},
        {"interest as stored", "UPDATE velmo_fin.titulo_receber SET valor = 1000.00, mora_diaria = 0.033", "", "", 0,
         [](const Titulo& t, const slips::BoletoMontado&) { EXPECT_EQ(t.ValorMoraJuros, Decimal::fromString(u"0.033")); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        executaSql(c.sql);
        Titulo t;
        slips::BoletoMontado saida;
        try {
            saida = preenche(t, QString::fromLatin1(c.metodo), QString::fromLatin1(c.mora), c.opcaoValor);
            EXPECT_EQ(c.erro, nullptr);
        } catch (const platform::boleto::ErroBoleto& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.erro ? c.erro : ""));
        }
        c.confere(t, saida);
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(MontagemBoleto, AnObservationGivesTheLinesUpToItsFullStops) {
    Titulo t;
    auto saida = preenche(t, {}, {}, 0, QStringLiteral("Pague. Depois"));
    EXPECT_EQ(saida.LinhasInstrucao, QStringList({"Pague.", "", "", "", "", "", "", ""}));
    EXPECT_EQ(t.Instrucoes, QStringList({"  ", "Pague. Depois"}));
    EXPECT_EQ(slips::LinhasInstrucaoBoleto(QStringLiteral("Sem ponto"), {}), QStringList({"", "", "", "", "", "", "", ""}));
    EXPECT_EQ(slips::LinhasInstrucaoBoleto(QStringLiteral("Um.\r\nDois. Três."), {}),
              QStringList({"Um.", "Dois.", "Três.", "", "", "", "", ""}));
}

TEST_F(MontagemBoleto, NothingOfThePreviousTitleStays) {
    executaSql("UPDATE velmo_fin.conta_corrente SET imprime_sacador_avalista = 1, sacador_avalista = 'Avalista SA', "
               "cpf_cnpj_avalista = '12.345.678/0001-95', imprime_endereco_cedente = 1");
    Titulo t;
    preenche(t);
    EXPECT_EQ(t.SacadoAvalista.Nome, "Avalista SA");
    EXPECT_EQ(t.SacadoAvalista.NumeroCPFCGC, "12345678000195");
    EXPECT_FALSE(t.Cedente.EnderecoCedente.isEmpty());
    executaSql("UPDATE velmo_fin.conta_corrente SET imprime_sacador_avalista = 0, imprime_endereco_cedente = 0");
    preenche(t);
    EXPECT_EQ(t.SacadoAvalista.Nome, "");
    EXPECT_EQ(t.SacadoAvalista.NumeroCPFCGC, "");
    EXPECT_EQ(t.Cedente.EnderecoCedente, "");
}

TEST_F(MontagemBoletoCompleta, ATitleOfAnAccountThisRunCannotServeIsRefusedBeforeItsNumber) {
    const struct {
        const char* sql;
        const char* mensagem;
    } casos[] = {
        {"UPDATE velmo_fin.conta_corrente SET utiliza_cobrebemx = 1",
         "O título 5001-1 é de uma conta que utiliza o componente CobreBemX, que não é suportado na geração de boletos."},
        {"UPDATE velmo_fin.conta_corrente SET utiliza_cobrebemx = 0;"
         "INSERT INTO velmo_fin.parametros_cobranca (codigo_empresa, sequencial_conta_corrente, id_especie_cobranca, qr_code_gerar) "
         "VALUES (4701, 4701, 4701, 1)",
         "O título 5001-1 é de uma conta com cobrança PIX, que ainda não é gerada nesta rotina."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        executaSql(c.sql);
        abre(4721, 0);
        Titulo t;
        try {
            slips::MontaBoleto(*servico, {}, t, {}, nullptr);
            ADD_FAILURE() << "no error";
        } catch (const platform::boleto::ErroBoleto& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(valorSql("SELECT COALESCE(CAST(numero_titulo_banco AS varchar), '-') FROM velmo_fin.titulo_receber "
                           "WHERE sequencial_titulo_receber = 4721"),
                  "-");
    }
}

TEST_F(MontagemBoleto, ThePixSettingsExpireByTheDueDateAndReviseTheStoredCharge) {
    executaSql("UPDATE velmo_fin.titulo_receber SET qr_code_id_tx = 'tx4721', qr_code_id_location = '77' "
               "WHERE sequencial_titulo_receber = 4721");
    Titulo t;
    preenche(t);
    slips::ParametrosPix pix;
    pix.Gerar = 1;
    pix.ChavePIX = QStringLiteral("11222333000181");
    const struct {
        QDateTime agora;
        qint64 expiracao;
    } casos[] = {
        {QDateTime(QDate(2026, 12, 2), QTime(10, 0)), 86400},   // due yesterday
        {QDateTime(QDate(2026, 12, 1), QTime(10, 0)), 172800},  // due today
        {QDateTime(QDate(2026, 11, 29), QTime(10, 0)), 259200},
    };
    for (const auto& c : casos) {
        slips::PreenchePixBoleto(*servico->Q_Impressao_Boleto_Laser, pix, c.agora, t);
        EXPECT_EQ(t.EmissaoQrCode.TempoExpiracao, c.expiracao) << c.agora.toString().toStdString();
    }
    EXPECT_EQ(t.EmissaoQrCode.TXID, "tx4721");
    EXPECT_EQ(t.EmissaoQrCode.idLocation, "77");
    EXPECT_EQ(t.EmissaoQrCode.Ambiente, 1);
    EXPECT_EQ(t.EmissaoQrCode.ValorOriginal, Decimal::fromUnits(100, 0));
    EXPECT_EQ(t.EmissaoQrCode.CompradorNome, "Mercado Boleto Ltda");
    slips::PreenchePixBoleto(*servico->Q_Impressao_Boleto_Laser, {}, QDateTime::currentDateTime(), t);
    EXPECT_EQ(t.EmissaoQrCode.Gerar, 0);
}

TEST_F(MontagemBoletoCompleta, TheAssemblyTakesTheNumberReadsAgencyAndObservationAndWarnsOfReviewOncePerRun) {
    executaSql("UPDATE velmo_fin.conta_corrente SET posto_agencia = '07', utiliza_observacao_boleto = 1, "
               "observacao_boleto = 'Não receber após o vencimento. Obrigado.';"
               "INSERT INTO velmo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES (4701, 4701, NULL)");
    script.Expect("MessageBox", "ATENÇÃO! Conta Corrente em Homologação!", int(platform::ui::IDOK));
    ScopedDialogScript s(script);
    bool aviso = false;
    QVariantList faixas;
    const auto faixa = [&](const QVariant& banco, const QVariant& conta) { faixas << banco.toString() + "/" + conta.toString(); };
    Titulo t;
    for (int titulo : {4721, 4723}) {
        abre(titulo, 0);
        const auto saida = slips::MontaBoleto(*servico, {}, t, faixa, &aviso);
        EXPECT_FALSE(saida.NossoNumero.isEmpty());
        EXPECT_EQ(t.NossoNumero, saida.NossoNumero);
        EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, "1234");
        EXPECT_EQ(saida.DadosAgenciaBoleto, "1234|5||||");
        EXPECT_EQ(saida.PostoAgencia, "07");
        EXPECT_EQ(saida.LinhasInstrucao.value(0), QStringLiteral("Não receber após o vencimento."));
        EXPECT_EQ(saida.LinhasInstrucao.value(1), QStringLiteral("Obrigado."));
        EXPECT_TRUE(QFileInfo::exists(saida.CaminhoPdf)) << saida.CaminhoPdf.toStdString();
        EXPECT_TRUE(QFileInfo(saida.CaminhoPdf).fileName().startsWith("Tit" + saida.NossoNumero));
        QFile::remove(saida.CaminhoPdf);
    }
    EXPECT_EQ(faixas, QVariantList({"237/4701", "237/4701"}));
    EXPECT_EQ(valorSql("SELECT count(1) FROM velmo_fin.historico_homologacao"), "2");
    EXPECT_EQ(valorSql("SELECT count(DISTINCT numero_titulo_banco) FROM velmo_fin.titulo_receber "
                       "WHERE sequencial_titulo_receber IN (4721, 4723)"),
              "2");
}

}  // namespace
