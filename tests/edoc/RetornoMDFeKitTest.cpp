// The panel's readers over what the kit's MDF-e component answers from the fake authority:
// send, rejection, query, closing, cancellation and status, read into the answer records.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "edoc/U_ControleTipoDocumento.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/ManifestosAutoridade.h"
#include "fixtures/NotasAutoridade.h"
#include "platform/fiscal/spdMDFe.h"

using namespace platform::fiscal;

class RetornoMDFeKit : public ::testing::Test {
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
    QString Envia(int numero) { return kit_.EnviarMDFeSincrono(kit_.AssinarMDFe(kit_.ConverterTx2ParaXml(fakes::MDFeNumero(numero)))); }

    QTemporaryDir dados_;
    fakes::FakeAutoridade fake_;
    TspdMDFe kit_;
};

TEST_F(RetornoMDFeKit, TheGeneralAndEventReadersReadTheComponentsAnswers) {
    const QString chave = fakes::ChaveMDFeNumero(701);
    const TRetornoManager envio = edoc::ParseSefazReturn(Envia(701));
    EXPECT_EQ(envio.situacao, "100");
    EXPECT_EQ(edoc::SefazStatusLetter(envio.situacao), "A");
    EXPECT_EQ(envio.chaveAcesso, chave);
    ASSERT_EQ(envio.protocolo.size(), 15);
    EXPECT_EQ(envio.dataAutorizacao.size(), 19);  // dd/mm/yyyy hh:mm:ss
    const TRetornoManager lote = edoc::ParseSefazReturnLote(Envia(701));
    EXPECT_EQ(lote.situacao, "204");

    // A rejection: its code and motive, letter "D".
    const QString rejeitada = fakes::ChaveMDFeNumero(702);
    fake_.roteiro(rejeitada.toStdString(), {.cStat = 611, .xMotivo = "Rejeição: Existe MDF-e não encerrado para esta placa"});
    const TRetornoManager rej = edoc::ParseSefazReturn(Envia(702));
    EXPECT_EQ(rej.situacao, "611");
    EXPECT_EQ(rej.descricaoSituacao, QStringLiteral("Rejeição: Existe MDF-e não encerrado para esta placa"));
    EXPECT_EQ(edoc::SefazStatusLetter(rej.situacao), "D");
    EXPECT_TRUE(rej.protocolo.isEmpty());

    // Closing: the closing protocol and date; the query then reads "E".
    const QString enc = kit_.EncerrarMDFe(chave, envio.protocolo, QStringLiteral("2026-12-18T17:45:00-03:00"), QStringLiteral("1"),
                                          QStringLiteral("2026-12-18"), QStringLiteral("35"), QStringLiteral("3509502"), QString(), QString());
    const TRetornoManager encerramento = edoc::ParseSefazReturn(enc);
    EXPECT_EQ(encerramento.chaveAcesso, chave);
    ASSERT_EQ(encerramento.protocoloEncerramento.size(), 15) << enc.toStdString();
    EXPECT_EQ(encerramento.dataEncerramento.size(), 19);
    EXPECT_TRUE(encerramento.protocoloCancelamento.isEmpty());
    EXPECT_EQ(edoc::ParseSefazReturnEvento(enc).situacao, "135");
    const TRetornoManager consulta = edoc::ParseSefazReturn(kit_.ConsultarMDFe(chave));
    EXPECT_EQ(edoc::SefazStatusLetter(consulta.situacao), "E");
    EXPECT_EQ(consulta.protocolo, envio.protocolo);
    EXPECT_EQ(consulta.protocoloEncerramento, encerramento.protocoloEncerramento);

    // Cancellation of another manifest, read by the cancellation reader.
    const QString outra = fakes::ChaveMDFeNumero(703);
    const TRetornoManager autorizada = edoc::ParseSefazReturn(Envia(703));
    const TRetornoManager canc = edoc::ParseSefazReturnEvento(kit_.CancelarMDFe(
        outra, autorizada.protocolo, QStringLiteral("Manifesto emitido em duplicidade"), QStringLiteral("2026-12-18T18:00:00-03:00"),
        QStringLiteral("1"), QString()));
    EXPECT_EQ(canc.situacao, "135");
    EXPECT_EQ(canc.chaveAcesso, outra);
    EXPECT_EQ(canc.protocoloCancelamento.size(), 15);
    EXPECT_EQ(edoc::SefazStatusLetter(edoc::ParseSefazReturn(kit_.ConsultarMDFe(outra)).situacao), "C");

    const TRetornoManager status = edoc::ParseSefazReturnSimples(kit_.StatusDoServicoMDFe());
    EXPECT_EQ(status.situacao, "107");
}
