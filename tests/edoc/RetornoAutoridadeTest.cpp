// The panel's readers over what the fake authority answers the kit: status, send, receipt,
// document query, cancellation event and voiding, each read into the answer records.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "edoc/U_eDoc_Retorno.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/NotasAutoridade.h"
#include "platform/fiscal/spdNFe.h"

using namespace platform::fiscal;

class RetornoAutoridade : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dados_.isValid());
        qputenv("XDG_DATA_HOME", dados_.path().toUtf8());
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(fake_.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        fakes::ComCertificado(kit_);
    }
    void TearDown() override {
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
    }
    QString Lote(int numero) {
        const QString xml = kit_.ConverterLoteParaXml(fakes::NotaNumero(numero), lkTXTDataSet, QStringLiteral("pl_009o"), false);
        return kit_.AssinarNota(xml);
    }

    QTemporaryDir dados_;
    fakes::FakeAutoridade fake_;
    TspdNFe kit_;
};

TEST_F(RetornoAutoridade, EachReaderReadsTheAuthoritysAnswer) {
    const TRetornoManager status = edoc::ParseSefazReturnStatus(kit_.StatusDoServico());
    EXPECT_EQ(status.codigoRetorno, "107");
    EXPECT_FALSE(status.descricaoRetorno.isEmpty());

    const QString chave = fakes::ChaveNumero(4101);
    fake_.roteiro(chave.toStdString(), {.emProcessamento = 1});
    const TRetornoManager envio = edoc::ParseSefazReturnEnvio(kit_.EnviarNF(QStringLiteral("1"), Lote(4101), false));
    EXPECT_EQ(envio.codigoRetorno, "103");
    ASSERT_FALSE(envio.recibo.isEmpty());

    const TRetornoRecibo processando = edoc::ParseSefazReturnRecibo(kit_.ConsultarRecibo(envio.recibo), 1);
    EXPECT_EQ(processando.cStat, "105");
    EXPECT_TRUE(processando.protNFe.isEmpty());
    const TRetornoRecibo recibo = edoc::ParseSefazReturnRecibo(kit_.ConsultarRecibo(envio.recibo), 1);
    EXPECT_EQ(recibo.cStat, "104");
    EXPECT_EQ(recibo.nRec, envio.recibo);
    ASSERT_EQ(recibo.protNFe.size(), 1);
    const TRetornoManager& prot = recibo.protNFe.first();
    EXPECT_EQ(prot.chaveAcesso, chave);
    EXPECT_EQ(prot.codigoRetorno, "100");
    EXPECT_EQ(edoc::SefazStatusLetter(prot.codigoRetorno), "A");
    ASSERT_EQ(prot.protocolo.size(), 15);

    const TRetornoManager consulta = edoc::ParseSefazReturn(kit_.ConsultarNF(chave));
    EXPECT_EQ(consulta.protocolo, prot.protocolo);
    EXPECT_EQ(edoc::SefazStatusLetter(consulta.codigoRetorno), "A");

    const QDateTime quando(QDate(2026, 12, 18), QTime(10, 15, 0));
    const TRetornoManager evento = edoc::ParseSefazReturnEvento(kit_.CancelarNFeEvento(
        chave, prot.protocolo, QStringLiteral("Pedido cancelado pelo cliente"), quando, 1, QStringLiteral("-03:00"), QStringLiteral("1")));
    EXPECT_EQ(evento.codigoRetorno, "135");
    EXPECT_EQ(edoc::SefazStatusLetter(evento.codigoRetorno), "C");
    EXPECT_EQ(evento.chaveAcesso, chave);
    EXPECT_EQ(evento.protocolo.size(), 15);

    const TRetornoManager inutilizacao = edoc::ParseSefazReturnInutilizacao(kit_.InutilizarNF(
        QString(), QStringLiteral("26"), QStringLiteral("11222333000181"), QStringLiteral("55"), QStringLiteral("1"),
        QStringLiteral("4201"), QStringLiteral("4205"), QStringLiteral("Numeração pulada por falha do sistema")));
    EXPECT_EQ(inutilizacao.codigoRetorno, "102");
    EXPECT_EQ(inutilizacao.protocolo.size(), 15);

    // A kit failure is no answer of any kind: the readers refuse it.
    kit_.SetSenhaCertificado(QStringLiteral("senha-errada"));
    const QString falha = kit_.StatusDoServico();
    ASSERT_TRUE(falha.startsWith(QLatin1String("EXCEPTION|")));
    EXPECT_ANY_THROW(edoc::ParseSefazReturnStatus(falha));
}
