// The e-document factory on the demo data: which panel a company's messenger gives, the holders of
// the panels, the parameters it reads, and the set-up of the kit's components from their ini files
// beside the executable.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDoc_Nativo.h"
#include "fixtures/CaTeste.h"
#include "fixtures/Demo.h"
#include "frame/U_Biblioteca.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/fiscal/spdNFCe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/os/Folders.h"

using edoc::F_eDoc;
using edoc::F_eDoc_Nativo;

namespace {

constexpr int kEmpresaFab = demo::EmpresaExpedicaoSimplificada;  // PR, 45.678.912/0001-55, messenger "N"
constexpr int kOutraEmpresaFab = demo::EmpresaDistribuidora;     // SP, messenger "M"

// Reads the module's six values at the moment of the call, always in this order: messenger, CNPJ,
// UF, certificate path, password, logo. The expected lists in the tests follow the same order, so
// a change here must be made there too.
QStringList seisValores() {
    return {edoc::vMensageiro, edoc::vCNPJ, edoc::vUF, edoc::vCaminhoCertificado, edoc::vSenhaCertificado, edoc::vArquivoLogo};
}

}  // namespace

// The panels' holders, the six loaded values, the executable folder and the billing registrations
// all outlive a single test. The fixture therefore points the folder at a fresh temporary
// directory before each test and undoes the shared state afterwards.
class FabricaEDoc : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        // A fatal failure here skips the test body, but TearDown still runs, so it must cope with
        // a set-up that stopped halfway.
        ASSERT_TRUE(exe.isValid());
        platform::os::setExecutableFolder(exe.path());
        const auto& c = fakes::certificadoEmpresaTeste();
        certificado = QString::fromStdString(c.pkcs12);
        senha = QString::fromStdString(c.senha);
        // Only this company's row changes. The logo path differs from the one iniComLogo writes,
        // so a test can tell whether the database or the ini file supplied it.
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s, arquivo_logo = '/logos/empresa3.bmp' "
                  "WHERE codigo_empresa = :e",
                  {{"c", certificado}, {"s", senha}, {"e", kEmpresaFab}});
    }
    void TearDown() override {
        // A panel still named in a holder would make the next test's Assigned() checks see it, so
        // leftovers are freed here.
        if (F_eDoc.Assigned()) F_eDoc->Free();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        // The folder is given up before the temporary directory goes, which happens only when the
        // fixture itself is destroyed.
        platform::os::setExecutableFolder({});
        // Empty functions take back what RegistraEDocNativo registers, so the last test's hooks
        // don't reach later ones.
        billing::RegistraEDocInterface({});
        billing::RegistraComponenteNFe({});
        BibliotecaFaturamento::TearDown();
    }
    // Takes a QVariant so that a test can also store Null, which is a case of its own beside the
    // texts.
    void mensageiro(const QVariant& m) {
        db().exec("UPDATE velmo_nfe.parametros SET mensageiro = :m WHERE codigo_empresa = :e", {{"m", m}, {"e", kEmpresaFab}});
    }
    // The ASSERT leaves only this helper, not the test that called it. The file is closed when f
    // goes out of scope, so the text is on disk before the factory reads it.
    void ini(const char* nome, const QByteArray& texto) {
        QFile f(QDir(exe.path()).filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
    }
    // The CNPJ and UF belong to no company used here, so finding the company's own values in a
    // component proves that they replaced the file's. The logo goes under the section given, which
    // differs by document kind, while IntervaloConsulta has no counterpart in the parameters and
    // shows that the file was read.
    QByteArray iniComLogo(const char* secao) {
        return QByteArray("[DEFAULT]\r\nCNPJ=99999999000191\r\nUF=RS\r\n\r\n[") + secao +
               "]\r\nLogotipoEmitente=/ini/logo.bmp\r\n\r\n[NFe]\r\nIntervaloConsulta=7000\r\n";
    }

    QTemporaryDir exe;
    QString certificado, senha;
};

TEST_F(FabricaEDoc, OnlyExactlyMGivesTheServerPanel) {
    struct Caso {
        QVariant mensageiro;
        bool servidor;
    };
    // Lower case, a leading space, a doubled letter and Null each come close to "M" or leave it
    // out, so a comparison that trims, ignores case or looks only at the first letter would fail a
    // row.
    const Caso casos[] = {{QStringLiteral("M"), true},  {QStringLiteral("m"), false}, {QStringLiteral(" M"), false},
                          {QStringLiteral("N"), false}, {QVariant(), false},          {QStringLiteral("MM"), false}};
    int tipo = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensageiro.isNull() ? std::string("Null") : c.mensageiro.toString().toStdString());
        mensageiro(c.mensageiro);
        // A Null messenger is expected back as an empty text, which is what toString() gives for
        // it.
        EXPECT_EQ(edoc::RetornaMensageiroEdoc(kEmpresaFab), c.mensageiro.toString());
        // The document kind (0 notes and loads, 2 manifests) changes nothing.
        auto referencia = edoc::CreateEDocInterface(tipo, kEmpresaFab);
        // Alternates the kind between rows: 2 - 0 = 2, then 2 - 2 = 0, giving 0, 2, 0, 2, 0, 2
        // over the six rows.
        tipo = 2 - tipo;
        ASSERT_TRUE(referencia);
        EXPECT_EQ(F_eDoc.Assigned(), c.servidor);
        EXPECT_EQ(F_eDoc_Nativo.Assigned(), !c.servidor);
        if (c.servidor) {
            // No load under key 14: nothing shows.
            referencia->gerenciarRomaneio();
            // The setters only store.
            referencia->parametroControleDataFaturamento(1, QStringLiteral("19/12/2026"), kEmpresaFab);
            EXPECT_EQ(F_eDoc->vDataFaturamento, "19/12/2026");
            // Nothing ticked: an empty selection.
            ASSERT_NE(referencia->selecionarNFe(), nullptr);
            EXPECT_TRUE(referencia->selecionarNFe()->IsEmpty());
        } else {
            ASSERT_TRUE(F_eDoc_Nativo->spdNFe && F_eDoc_Nativo->spdCTe && F_eDoc_Nativo->spdMDFe);
            // No ini file exists in this test, yet the panel's components carry the company's
            // values. A component from CriaComponenteNFe stays blank in the same situation.
            EXPECT_EQ(F_eDoc_Nativo->spdNFe->CNPJ, "45678912000155");
            EXPECT_EQ(F_eDoc_Nativo->spdMDFe->CaminhoCertificado, certificado);
        }
        // Dropping the reference destroys the panel and clears its holder. Without this the next
        // row's check for the other panel would find this one still assigned.
        referencia.reset();
        EXPECT_FALSE(F_eDoc.Assigned());
        EXPECT_FALSE(F_eDoc_Nativo.Assigned());
    }
    EXPECT_TRUE(script.Done());
}

TEST_F(FabricaEDoc, ACompanyWithoutParametersGetsTheInProcessPanelAndEmptiesTheSixValues) {
    db().exec("DELETE FROM velmo_nfe.parametros WHERE codigo_empresa = :e", {{"e", kOutraEmpresaFab}});
    // Another company's values are loaded first, so the emptiness checked below must come from the
    // second load and not from values that were never filled.
    edoc::LoadEDocParameters(kEmpresaFab);
    EXPECT_EQ(seisValores(), (QStringList{QStringLiteral("N"), QStringLiteral("45678912000155"), QStringLiteral("PR"), certificado, senha,
                                          QStringLiteral("/logos/empresa3.bmp")}));
    EXPECT_EQ(edoc::RetornaMensageiroEdoc(kOutraEmpresaFab), QString());
    // An absent row gives an empty messenger, which is not "M", so the in-process panel is made.
    auto referencia = edoc::CreateEDocInterface(0, kOutraEmpresaFab);
    ASSERT_TRUE(referencia);
    EXPECT_EQ(seisValores(), QStringList(6, QString()));
    ASSERT_TRUE(F_eDoc_Nativo.Assigned());
    EXPECT_EQ(F_eDoc_Nativo->spdNFe->CNPJ, QString());
    EXPECT_EQ(F_eDoc_Nativo->spdCTe->CaminhoCertificado, QString());
    // The library's exit clears them.
    edoc::LoadEDocParameters(kEmpresaFab);
    edoc::LimpaParametrosEDoc();
    EXPECT_EQ(seisValores(), QStringList(6, QString()));
}

TEST_F(FabricaEDoc, EachCallMakesAPanelThatLivesAsLongAsItsReference) {
    for (const char* m : {"M", "N"}) {
        SCOPED_TRACE(m);
        mensageiro(QString::fromLatin1(m));
        const bool servidor = QByteArray(m) == "M";
        // Looks the holder up again at each call, since its content changes as panels come and go.
        // The cast gives both branches of the conditional one common type.
        const auto holder = [&]() -> platform::ui::Form* {
            return servidor ? static_cast<platform::ui::Form*>(F_eDoc.get()) : F_eDoc_Nativo.get();
        };
        auto primeira = edoc::CreateEDocInterface(kEmpresaFab);
        // A QPointer turns null when its object is destroyed, so the checks after reset() can ask
        // whether the panel is gone without touching freed memory.
        QPointer<platform::ui::Form> painel1 = holder();
        auto segunda = edoc::CreateEDocInterface(kEmpresaFab);
        QPointer<platform::ui::Form> painel2 = holder();
        ASSERT_TRUE(painel1 && painel2);
        EXPECT_NE(painel1, painel2);
        // Releasing the older leaves the newer named; releasing the newer empties the holder.
        primeira.reset();
        EXPECT_FALSE(painel1);
        EXPECT_EQ(holder(), painel2.data());
        segunda.reset();
        EXPECT_FALSE(painel2);
        EXPECT_EQ(holder(), nullptr);
    }
}

TEST_F(FabricaEDoc, WithoutTheIniFileTheComponentKeepsItsOwnSettings) {
    auto c = edoc::CriaComponenteNFe(kEmpresaFab);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->CNPJ, QString());
    EXPECT_EQ(c->UF, QString());
    EXPECT_EQ(c->CaminhoCertificado, QString());
    EXPECT_EQ(c->DanfeSettings.LogotipoEmitente, QString());
    // Stays true here, while the tests with an ini file expect false: the set-up that switches it
    // off depends on the file being there.
    EXPECT_TRUE(c->AtualizarArquivoServidores);
    // The values were loaded all the same.
    EXPECT_EQ(edoc::vCNPJ, "45678912000155");
}

TEST_F(FabricaEDoc, TheIniFileAndTheCompanysParametersPrepareEachKind) {
    ini("nfeConfig.ini", iniComLogo("DANFE"));
    ini("cteConfig.ini", iniComLogo("DACTE"));
    ini("mdfeConfig.ini", iniComLogo("DAMDFE"));
    ini("nfceConfig.ini", iniComLogo("DANFCE"));
    auto nfe = edoc::CriaComponenteNFe(kEmpresaFab);
    // The ini text has no such key, so the false comes from the set-up itself.
    EXPECT_FALSE(nfe->AtualizarArquivoServidores);
    // The company's parameters win over the file: 99999999000191 and RS were read from [DEFAULT],
    // but 45678912000155 and PR remain.
    EXPECT_EQ(nfe->CNPJ, "45678912000155");
    EXPECT_EQ(nfe->UF, "PR");
    EXPECT_EQ(nfe->CaminhoCertificado, certificado);
    EXPECT_TRUE(nfe->VencimentoCertificado().isValid());  // the password came with it
    EXPECT_EQ(nfe->DanfeSettings.LogotipoEmitente, "/logos/empresa3.bmp");
    EXPECT_EQ(nfe->Configuracao(QStringLiteral("NFe"), QStringLiteral("IntervaloConsulta")), "7000");
    EXPECT_EQ(edoc::CriaComponenteCTe(kEmpresaFab)->DacteSettings.LogotipoEmitente, "/logos/empresa3.bmp");
    EXPECT_EQ(edoc::CriaComponenteNFCe(kEmpresaFab)->DanfceSettings.LogotipoEmitente, "/logos/empresa3.bmp");

    // The panel's three components, by the factory.
    auto referencia = edoc::CreateEDocInterface(kEmpresaFab);
    ASSERT_TRUE(F_eDoc_Nativo.Assigned());
    EXPECT_EQ(F_eDoc_Nativo->spdCTe->DacteSettings.LogotipoEmitente, "/logos/empresa3.bmp");
    EXPECT_EQ(F_eDoc_Nativo->spdMDFe->DAMDFESettings.LogotipoEmitente, "/logos/empresa3.bmp");
    EXPECT_FALSE(F_eDoc_Nativo->spdMDFe->AtualizarArquivoServidores);
    referencia.reset();

    // An empty logo keeps the file's.
    db().exec("UPDATE velmo_nfe.parametros SET arquivo_logo = NULL WHERE codigo_empresa = :e", {{"e", kEmpresaFab}});
    EXPECT_EQ(edoc::CriaComponenteNFe(kEmpresaFab)->DanfeSettings.LogotipoEmitente, "/ini/logo.bmp");
}

TEST_F(FabricaEDoc, TwoCompaniesPreparedInTurnEachCarryTheirOwn) {
    ini("nfeConfig.ini", iniComLogo("DANFE"));
    // The upsert gives the same row whether or not the demo data already has one. The certificate
    // is NULL so that a path left over from the first company would show up in the second
    // component.
    db().exec("INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, caminho_certificado, senha_certificado, arquivo_logo) "
              "VALUES (:e, 'N', NULL, NULL, '/logos/empresa2.bmp') ON CONFLICT (codigo_empresa) DO UPDATE SET mensageiro = 'N', "
              "caminho_certificado = NULL, senha_certificado = NULL, arquivo_logo = EXCLUDED.arquivo_logo",
              {{"e", kOutraEmpresaFab}});
    // Both components are made before either is checked. The first must still hold its own values
    // after the second load has replaced the shared ones, so they have to be copied into the
    // component.
    auto c3 = edoc::CriaComponenteNFe(kEmpresaFab);
    auto c2 = edoc::CriaComponenteNFe(kOutraEmpresaFab);
    EXPECT_EQ(c3->CNPJ, "45678912000155");
    EXPECT_EQ(c3->UF, "PR");
    EXPECT_EQ(c3->CaminhoCertificado, certificado);
    EXPECT_EQ(c3->DanfeSettings.LogotipoEmitente, "/logos/empresa3.bmp");
    EXPECT_EQ(c2->CNPJ, "23456789000195");
    EXPECT_EQ(c2->UF, "SP");
    EXPECT_EQ(c2->CaminhoCertificado, QString());
    EXPECT_EQ(c2->DanfeSettings.LogotipoEmitente, "/logos/empresa2.bmp");
    // A component set up after another company's load takes that company's values.
    platform::fiscal::TspdNFe c;
    // Takes no company code: it uses whatever was loaded last, here the values of the second
    // company.
    edoc::ConfiguraComponenteNFe(c);
    EXPECT_EQ(c.CNPJ, "23456789000195");
}

TEST_F(FabricaEDoc, AWrongCertificatePathRaisesWithoutThePassword) {
    // The files must exist, even with an empty section, because without one CriaComponenteNFe
    // never applies the certificate path and nothing would fail.
    ini("nfeConfig.ini", "[DEFAULT]\r\n");
    ini("cteConfig.ini", "[DEFAULT]\r\n");
    db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = '/nao/existe/empresa.pfx', senha_certificado = 'Segredo#4821' "
              "WHERE codigo_empresa = :e",
              {{"e", kEmpresaFab}});
    // Returns the exception's text, or a marker that doesn't contain the path, so a call that
    // wrongly succeeds fails the first check in the loop.
    const auto falha = [](const std::function<void()>& chamada) -> std::string {
        try {
            chamada();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "(no failure)";
    };
    // Both calls run while the list is built, before the first check: one through a single
    // component, the other through a whole panel.
    for (const std::string& m : {falha([] { edoc::CriaComponenteNFe(kEmpresaFab); }), falha([] { edoc::CreateEDocInterface(kEmpresaFab); })}) {
        EXPECT_NE(m.find("/nao/existe/empresa.pfx"), std::string::npos) << m;
        EXPECT_EQ(m.find("Segredo#4821"), std::string::npos) << m;
    }
    // No panel half made stays behind the failure.
    EXPECT_FALSE(F_eDoc_Nativo.Assigned());
}

TEST_F(FabricaEDoc, TheBillingsNFeComponentIsPreparedForTheCompany) {
    ini("nfeConfig.ini", iniComLogo("DANFE"));
    // Billing reaches the e-document module through registered functions, so this must come before
    // the two billing calls.
    edoc::RegistraEDocNativo();
    EXPECT_TRUE(billing::CriaComponenteNFe(kEmpresaFab));
    // Shows that the call through billing loaded this company's parameters.
    EXPECT_EQ(edoc::vCNPJ, "45678912000155");
    // The reference is a temporary, so the panel is released again at the end of this statement.
    EXPECT_TRUE(billing::CreateEDocInterface(kEmpresaFab));
}

