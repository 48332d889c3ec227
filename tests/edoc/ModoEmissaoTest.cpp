// The panel's emission mode, the authority's server status (against the fake authority), the EPEC
// alert and the actions handed to the routine of the visible tab.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_Exportacao.h"
#include "edoc/EscolhaModoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "frame/U_VELMO.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/fiscal/spdNFCe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc_Nativo;
using platform::fiscal::TspdCTe;
using platform::fiscal::TspdNFe;

namespace {

constexpr int kEmpresaModo = demo::EmpresaExpedicaoSimplificada;  // PR
constexpr int kRomaneioModo = 9451;
const QString kEmOperacao = QStringLiteral("Serviço em operação");
const QString kSemStatus = QStringLiteral("Não foi possível verificar o status do serviço");
const QString kPerguntaModo = QStringLiteral("Deseja realmente mudar o Modo de Transmissão?");

}  // namespace

class ModoEmissao : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        ganchos = edoc::Ganchos();
        edoc::RegistraEDocNativo();
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
        const auto& c = fakes::certificadoEmpresaTeste();
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = :e",
                  {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}, {"e", kEmpresaModo}});
    }
    void TearDown() override {
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        edoc::Ganchos() = ganchos;
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
        BibliotecaFaturamento::TearDown();
    }
    TF_eDoc_Nativo& painel() {
        referencia = edoc::CreateEDocInterface(kEmpresaModo);
        EXPECT_TRUE(F_eDoc_Nativo.Assigned());
        return *F_eDoc_Nativo;
    }
    // The panel on company 3's billed load, driven by `tela` while it is shown.
    void naTela(const std::function<void(TF_eDoc_Nativo&)>& tela) {
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{kRomaneioModo});
        bool vista = false;
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            vista = true;
            auto& p = static_cast<TF_eDoc_Nativo&>(f);
            tela(p);
            p.Close();
        });
        painel().gerenciarRomaneio();
        EXPECT_TRUE(vista);
    }
    // The panel on the CT-e of demo trip 152001, driven by `tela` while it is shown.
    void naTelaCTe(const std::function<void(TF_eDoc_Nativo&)>& tela) {
        velmo::LimpaClausulaIn(15);
        velmo::InsereClausulaInNumeros(15, QList<long long>{152001});
        bool vista = false;
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            vista = true;
            auto& p = static_cast<TF_eDoc_Nativo&>(f);
            tela(p);
            if (p.isVisible()) p.Close();
        });
        painel().gerenciarCTe();
        EXPECT_TRUE(vista);
    }
    // The status queries the fake received: document/server.
    std::vector<std::string> consultasStatus() {
        std::vector<std::string> out;
        for (const auto& r : autoridade.requisicoes())
            if (r.servico.find("StatusServico") != std::string::npos) out.push_back(r.documento + "/" + r.servidor);
        return out;
    }
    void notaEPEC(long long id, const char* situacao, int forma, const char* modelo) {
        db().exec("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso) "
                  "VALUES (:id, :e, :s, :f, '41121245678912000155' || :m || '001' || lpad(CAST(:id AS text), 9, '0') || '4000000011')",
                  {{"id", id}, {"e", kEmpresaModo}, {"s", situacao}, {"f", forma}, {"m", modelo}});
    }

    fakes::FakeAutoridade autoridade;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    edoc::GanchosPainelNativo ganchos;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

// The company's motives and the mode lists of its state, as the panel shows them when it opens on
// a load (NF-e) and on a CT-e.
TEST_F(ModoEmissao, MotivesAndTheModesOfTheListsByState) {
    const struct {
        const char* texto;
        QStringList motivos;
    } motivos[] = {
        {"A; ;B;", {"A", "B"}},
        {"Queda da SEFAZ", {"Queda da SEFAZ"}},
        {" ; ;", {}},
        {"", {}},
        {";Sem energia ;  Sem rede", {"Sem energia", "Sem rede"}},
    };
    for (const auto& c : motivos) {
        SCOPED_TRACE(c.texto);
        db().exec("UPDATE velmo_nfe.parametros SET edoc_motivos_contingencia = :t WHERE codigo_empresa = :e",
                  {{"t", QString::fromUtf8(c.texto)}, {"e", kEmpresaModo}});
        naTela([&](TF_eDoc_Nativo& p) {
            EXPECT_EQ(p.ComboBoxMotivoContingencia->Items(), c.motivos);
            EXPECT_EQ(p.ComboBoxMotivoContingencia->ItemIndex(), -1);
            EXPECT_EQ(p.ComboBoxMotivoContingencia->Text(), QString());
        });
        referencia.reset();
    }

    const struct {
        const char* uf;
        QStringList nfe, cte;
        const char* rotuloNFe;
        const char* rotuloCTe;
    } listas[] = {
        {"SP", {"Normal", "SVC-AN", "EPEC"}, {"Normal", "FS-DA", "SVC-SP", "EPEC", "NFF"}, "Situação SVC-AN", "Situação SVC-SP"},
        {"PR", {"Normal", "SVC-RS", "EPEC"}, {"Normal", "FS-DA", "SVC-SP", "EPEC", "NFF"}, "Situação SVC-RS", "Situação SVC-SP"},
        {"RS", {"Normal", "SVC-AN", "EPEC"}, {"Normal", "FS-DA", "SVC-RS", "EPEC", "NFF"}, "Situação SVC-AN", "Situação SVC-RS"},
        {"BA", {"Normal", "SVC-RS", "EPEC"}, {"Normal", "FS-DA", "SVC-RS", "EPEC", "NFF"}, "Situação SVC-RS", "Situação SVC-RS"},
        // A company abroad is in no contingency server's list: the normal and EPEC modes only.
        {"EX", {"Normal", "EPEC"}, {"Normal", "FS-DA", "EPEC", "NFF"}, nullptr, nullptr},
    };
    for (const auto& c : listas) {
        SCOPED_TRACE(c.uf);
        db().exec("UPDATE velmo_fis.empresa SET uf = :u WHERE codigo_empresa = :e", {{"u", QString::fromLatin1(c.uf)}, {"e", kEmpresaModo}});
        naTela([&](TF_eDoc_Nativo& p) {
            EXPECT_EQ(p.comboModo->Items(), c.nfe);
            if (c.rotuloNFe) EXPECT_EQ(p.Label22->text(), QString::fromUtf8(c.rotuloNFe));
        });
        referencia.reset();
        naTelaCTe([&](TF_eDoc_Nativo& p) {
            EXPECT_EQ(p.comboModo->Items(), c.cte);
            if (c.rotuloCTe) EXPECT_EQ(p.Label22->text(), QString::fromUtf8(c.rotuloCTe));
        });
        referencia.reset();
    }
    db().exec("UPDATE velmo_fis.empresa SET uf = 'PR' WHERE codigo_empresa = :e", {{"e", kEmpresaModo}});
}

// The mode list of a point-of-sale note (model 65) has its one text, "Normal": chosen as the clerk
// chooses it, the panel stays in the normal mode, shows no motive, and the send is the point of
// sale's, leaving the note as it was. (The NF-e and CT-e lists are sent in each of their modes by
// the send tests.)
TEST_F(ModoEmissao, EachTextOfTheModeListsIsItsEmissionCode) {
    constexpr long long kNota = 9451;
    db().exec("INSERT INTO velmo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) "
              "VALUES (3260, '65', 'Nota Fiscal de Consumidor Eletrônica', 1)");
    db().exec("UPDATE velmo_nfe.nota_fiscal SET id_modelo_documento_efd = 3260 WHERE id_nota_fiscal = :n", {{"n", kNota}});
    const auto nota = [&] {
        return db().scalar("SELECT situacao || forma_emissao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :n", {{"n", kNota}}).toString();
    };
    const QString antes = nota();
    bool vista = false;
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        vista = true;
        auto& p = static_cast<TF_eDoc_Nativo&>(f);
        EXPECT_EQ(p.comboModo->Items(), QStringList{"Normal"});
        EXPECT_EQ(p.comboModo->Text(), "Normal");
        script.Expect("MessageDlg", kPerguntaModo, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Modo de Emissão alterado com sucesso para Normal"), int(mrOk));
        p.comboModo->Choose(0);
        EXPECT_EQ(p.spdNFe->ModoOperacao, TspdNFe::moNormal);
        EXPECT_FALSE(p.GroupBoxMotivoContingencia->isVisible());
        script.Expect("MessageDlg", QStringLiteral("Atenção! Operação não permitida. O envio de documento NFC-e deve ser feito pelo PDV!"),
                      int(mrOk));
        p.btnEnvia->Press();
        p.Close();
    });
    painel().gerenciarNFe(kNota);
    EXPECT_TRUE(vista);
    EXPECT_EQ(nota(), antes);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(ModoEmissao, ChoosingAModeAsksAndSwitchesTheComponent) {
    db().exec("UPDATE velmo_fis.empresa SET uf = 'SP' WHERE codigo_empresa = :e", {{"e", kEmpresaModo}});
    naTela([&](TF_eDoc_Nativo& p) {
        ASSERT_EQ(p.comboModo->Items(), (QStringList{"Normal", "SVC-AN", "EPEC"}));
        EXPECT_EQ(p.comboModo->Text(), "Normal");
        EXPECT_FALSE(p.GroupBoxMotivoContingencia->isVisible());
        // The demo's motives.
        EXPECT_EQ(p.ComboBoxMotivoContingencia->Items(), (QStringList{"SEFAZ fora do ar", "Falha de comunicação com a SEFAZ"}));

        script.Expect("MessageDlg", kPerguntaModo, int(mrYes));
        script.Expect("MessageDlg", QString(), int(mrOk));
        p.comboModo->Choose(1);
        EXPECT_EQ(script.shown.back().text,
                  "Modo de Emissão alterado com sucesso para Contingência SVC-AN\rInforme o Motivo da Contingência.");
        EXPECT_EQ(script.shown.back().icon, "information");
        EXPECT_EQ(p.spdNFe->ModoOperacao, TspdNFe::moSVCAN);
        EXPECT_TRUE(p.GroupBoxMotivoContingencia->isVisible());
        p.ComboBoxMotivoContingencia->Choose(0);

        // Not confirmed: the list goes back to the component's mode.
        script.Expect("MessageDlg", kPerguntaModo, int(mrNo));
        p.comboModo->Choose(2);
        EXPECT_EQ(p.comboModo->Text(), "SVC-AN");
        EXPECT_EQ(p.spdNFe->ModoOperacao, TspdNFe::moSVCAN);

        script.Expect("MessageDlg", kPerguntaModo, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Modo de Emissão alterado com sucesso para Normal"), int(mrOk));
        p.comboModo->Choose(0);
        EXPECT_EQ(p.spdNFe->ModoOperacao, TspdNFe::moNormal);
        EXPECT_FALSE(p.GroupBoxMotivoContingencia->isVisible());
        EXPECT_EQ(p.ComboBoxMotivoContingencia->ItemIndex(), -1);
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(ModoEmissao, AnFsdaTheCompanyMayNotUseIsMarkedAndRefused) {
    db().exec("UPDATE velmo_ven.parametros SET permite_contigencia_fsda = 0 WHERE codigo_empresa = :e", {{"e", kEmpresaModo}});
    naTela([&](TF_eDoc_Nativo& p) {
        EXPECT_FALSE(p.vPermiteContigenciaFSDA);
        // The NF-e list has no FS-DA: every item may be chosen.
        script.Expect("MessageDlg", kPerguntaModo, int(mrNo));
        EXPECT_TRUE(p.comboModo->Choose(1));
        EXPECT_EQ(p.comboModo->Text(), "Normal");
    });
    referencia.reset();

    // The CT-e tab's list marks FS-DA, refuses it and draws it in grey; opened again, the item
    // is marked once.
    for (int vez : {1, 2}) {
        SCOPED_TRACE(vez);
        naTelaCTe([&](TF_eDoc_Nativo& p) {
            EXPECT_EQ(p.comboModo->Items(), (QStringList{"Normal", "FS-DA (Desabilitado)", "SVC-SP", "EPEC", "NFF"}));
            EXPECT_EQ(p.comboModo->itemData(1).toInt(), 1);
            script.Expect("MessageDlg", QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."), int(mrOk));
            p.comboModo->Choose(1);
            EXPECT_EQ(script.shown.back().icon, "warning");
            EXPECT_EQ(p.comboModo->Text(), "Normal");
            EXPECT_EQ(p.spdCTe->ModoOperacao, TspdCTe::moNormal);
            // The open list as the clerk sees it: the marked item in grey, the others in black.
            EXPECT_EQ(p.comboModo->itemDelegate()->objectName(), "ItemModoEmissao");
            p.comboModo->showPopup();
            QAbstractItemView* lista = p.comboModo->view();
            const QImage img = lista->viewport()->grab().toImage();
            const auto maisEscuro = [&](int item) {
                const QRect r = lista->visualRect(p.comboModo->model()->index(item, 0)).intersected(img.rect());
                int escuro = 255;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x) escuro = std::min(escuro, qRed(img.pixel(x, y)));
                return escuro;
            };
            EXPECT_LT(maisEscuro(0), 64);
            EXPECT_GE(maisEscuro(1), 128);
            EXPECT_LT(maisEscuro(1), 255);
            p.comboModo->hidePopup();
        });
    }
}

TEST_F(ModoEmissao, ServerStatusAgainstTheFakeAuthority) {
    const struct {
        const char* caso;
        int normal;
        const char* sefaz;
        const char* scan;
        std::vector<std::string> consultas;
    } nfe[] = {
        {"in operation", 107, "Serviço em operação", "Status do serviço não consultado - SEFAZ em Operação", {"nfe/PR"}},
        {"paralysed", 108, "Serviço Paralisado Momentaneamente (curto prazo)", "Serviço em operação", {"nfe/PR", "nfe/SVC-RS"}},
    };
    // "Atualiza" in the mode the clerk chose asks the same servers and leaves the mode; in EPEC it
    // asks nothing.
    const struct {
        int item;
        const char* aviso;  // the mode change's message; none for the mode the panel opens in
        TspdNFe::TModoOperacao modo;
        bool consulta;
    } modos[] = {{0, nullptr, TspdNFe::moNormal, true},
                 {1, "Modo de Emissão alterado com sucesso para Contingência SVC-RS\rInforme o Motivo da Contingência.", TspdNFe::moSVCRS, true},
                 {2, "Contingência EPEC", TspdNFe::moEPEC, false}};
    naTela([&](TF_eDoc_Nativo& p) {
        for (const auto& m : modos) {
            SCOPED_TRACE(m.item);
            if (m.aviso) {
                script.Expect("MessageDlg", kPerguntaModo, int(mrYes));
                script.Expect("MessageDlg", QString::fromUtf8(m.aviso), int(mrOk));
                p.comboModo->Choose(m.item);
            }
            ASSERT_EQ(p.spdNFe->ModoOperacao, m.modo);
            for (const auto& c : nfe) {
                SCOPED_TRACE(c.caso);
                autoridade.status("PR", c.normal);
                autoridade.limpaRequisicoes();
                // The button comes back once its interval has passed.
                if (!p.btnAtualizaStatus->isEnabled()) p.TimerAtualizaStatus->OnTimer(p.TimerAtualizaStatus);
                const QString sefaz = p.lblSefaz->text(), scan = p.lblScan->text();
                ASSERT_TRUE(p.btnAtualizaStatus->Press());
                EXPECT_EQ(p.lblSefaz->text(), m.consulta ? QString::fromUtf8(c.sefaz) : sefaz);
                EXPECT_EQ(p.lblScan->text(), m.consulta ? QString::fromUtf8(c.scan) : scan);
                EXPECT_EQ(consultasStatus(), m.consulta ? c.consultas : std::vector<std::string>{});
                EXPECT_EQ(p.spdNFe->ModoOperacao, m.modo);
            }
        }
    });
    // A company in a state the kit does not know: both queries fail and nothing is asked.
    db().exec("UPDATE velmo_fis.empresa SET uf = 'EX' WHERE codigo_empresa = :e", {{"e", kEmpresaModo}});
    autoridade.limpaRequisicoes();
    referencia.reset();
    naTela([&](TF_eDoc_Nativo& p) {
        EXPECT_EQ(p.lblSefaz->text(), kSemStatus);
        EXPECT_EQ(p.lblScan->text(), kSemStatus);
        EXPECT_EQ(p.spdNFe->ModoOperacao, TspdNFe::moNormal);
    });
    EXPECT_TRUE(consultasStatus().empty());
    db().exec("UPDATE velmo_fis.empresa SET uf = 'PR' WHERE codigo_empresa = :e", {{"e", kEmpresaModo}});
    referencia.reset();

    auto& p = painel();
    // CT-e: the contingency server always.
    autoridade.status("PR", 107);
    autoridade.limpaRequisicoes();
    p.spdCTe->ModoOperacao = TspdCTe::moEPEC;
    p.atualizarSituacaoSefazCTe();
    EXPECT_EQ(p.lblSefaz->text(), kEmOperacao);
    EXPECT_EQ(p.lblScan->text(), kEmOperacao);
    EXPECT_EQ(consultasStatus(), (std::vector<std::string>{"cte/PR", "cte/SVC-SP"}));
    EXPECT_EQ(p.spdCTe->ModoOperacao, TspdCTe::moEPEC);
    // A state outside the lists: no contingency server, the component left in normal mode.
    p.spdCTe->UF = QStringLiteral("EX");
    p.atualizarSituacaoSefazCTe();
    EXPECT_EQ(p.lblScan->text(), "UF não possui servidor de SCAN");
    EXPECT_EQ(p.spdCTe->ModoOperacao, TspdCTe::moNormal);

    // MDF-e: one server, asked in both modes; NFC-e: its own server.
    autoridade.limpaRequisicoes();
    p.atualizarSituacaoSefazMDFe();
    EXPECT_EQ(p.lblSefaz->text(), kEmOperacao);
    EXPECT_EQ(p.lblScan->text(), kEmOperacao);
    EXPECT_EQ(consultasStatus().size(), 2u);
    EXPECT_EQ(p.spdMDFe->ModoOperacao, platform::fiscal::TspdMDFe::moNormal);
    autoridade.status("PR", 109);
    autoridade.limpaRequisicoes();
    p.atualizarSituacaoSefazNFCe();
    EXPECT_EQ(p.lblSefaz->text(), "Serviço Paralisado sem Previsão");
    EXPECT_EQ(consultasStatus(), (std::vector<std::string>{"nfce/PR"}));
}

TEST_F(ModoEmissao, StatusButtonOnceEvery180SecondsAndNeverWithAnExpiredCertificate) {
    naTela([&](TF_eDoc_Nativo& p) {
        EXPECT_EQ(p.lblSefaz->text(), kEmOperacao);
        autoridade.limpaRequisicoes();
        EXPECT_TRUE(p.btnAtualizaStatus->Press());
        EXPECT_EQ(consultasStatus(), std::vector<std::string>{"nfe/PR"});
        EXPECT_FALSE(p.btnAtualizaStatus->isEnabled());
        EXPECT_TRUE(p.btnEnvia->isEnabled());
        EXPECT_TRUE(p.TimerAtualizaStatus->Enabled());
        EXPECT_EQ(p.TimerAtualizaStatus->Interval(), 180000);
        EXPECT_TRUE(p.RichProgresso->Text().isEmpty());
        EXPECT_FALSE(p.btnAtualizaStatus->Press());
        EXPECT_EQ(consultasStatus().size(), 1u);
        // The timer gives the button back once.
        p.TimerAtualizaStatus->OnTimer(p.TimerAtualizaStatus);
        EXPECT_TRUE(p.btnAtualizaStatus->isEnabled());
        EXPECT_FALSE(p.TimerAtualizaStatus->Enabled());

        // Three days on: the kit refuses before sending and the button stays off.
        rtl::SetNowOffset(3 * 86400);
        db().exec("SET velmo.sysdate_offset = '3 days'");
        autoridade.limpaRequisicoes();
        EXPECT_TRUE(p.btnAtualizaStatus->Press());
        EXPECT_TRUE(consultasStatus().empty());
        EXPECT_EQ(p.lblSefaz->text(), kSemStatus);
        EXPECT_FALSE(p.btnAtualizaStatus->isEnabled());
        EXPECT_FALSE(p.TimerAtualizaStatus->Enabled());
        EXPECT_EQ(p.RichProgresso->Lines(), QStringList{"Consultando Status do Serviço..."});
        EXPECT_TRUE(p.pnlStatusComunicacaoManager->isVisible());
        EXPECT_TRUE(p.MemoMensagemFalhaComunicacao->Text().startsWith(QStringLiteral("\n\nAtenção! Certificado vencido em ")));
        EXPECT_FALSE(p.GroupBoxProgresso->isVisible());
        EXPECT_FALSE(p.btnEnvia->isEnabled());
        EXPECT_TRUE(p.btnDocumentos->isEnabled());
    });
}

// The authority's status answer telling of an expired certificate when the panel opens: its first
// forty-three characters (never the answer's markup) in the failure panel, in large bold type, and
// the send taken away; an answer in operation leaves the panel as it is.
TEST_F(ModoEmissao, FailurePanelShowsFortyThreeCharactersOfAnExpiredCertificate) {
    const struct {
        int cStat;
        const char* motivo;
        const char* memo;  // none: no failure panel
    } casos[] = {
        {539, "Rejeição: certificado vencido em 15/12/2026 às 10:00:00 pelo relógio da SEFAZ",
         "\n\nAtenção! certificado vencido em 15/12/2026 às 10:00:"},
        {539, "Certificado vencido em 15/12/2026", "\n\nAtenção! Certificado vencido em 15/12/2026"},
        {107, "", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.motivo);
        // Every server of the state refuses the same certificate; the panel asks when it opens.
        for (const char* servidor : {"PR", "SVC-RS"}) autoridade.status(servidor, c.cStat, c.motivo);
        naTela([&](TF_eDoc_Nativo& p) {
            const bool vencido = c.memo != nullptr;
            EXPECT_EQ(p.pnlStatusComunicacaoManager->isHidden(), !vencido);
            EXPECT_EQ(p.GroupBoxProgresso->isHidden(), vencido);
            EXPECT_EQ(p.GroupBoxEdoc->isHidden(), vencido);
            EXPECT_EQ(p.btnEnvia->isEnabled(), !vencido);
            if (vencido) {
                EXPECT_EQ(p.MemoMensagemFalhaComunicacao->Text(), QString::fromUtf8(c.memo));
                EXPECT_EQ(p.MemoMensagemFalhaComunicacao->font().pointSize(), 12);
                EXPECT_TRUE(p.MemoMensagemFalhaComunicacao->font().bold());
            }
        });
        referencia.reset();
    }
}

TEST_F(ModoEmissao, EpecAlertCountsTheWaitingNotesOnItsInterval) {
    // With the demo's note 9851: three EPEC NF-e in processing; the others do not count.
    notaEPEC(98501, "P", 4, "55");
    notaEPEC(98502, "P", 4, "55");
    notaEPEC(98503, "A", 4, "55");
    notaEPEC(98504, "P", 1, "55");
    notaEPEC(98505, "P", 4, "65");
    naTela([&](TF_eDoc_Nativo& p) {
        EXPECT_TRUE(p.pnlAlerta->isVisible());
        EXPECT_TRUE(p.pnlAlerta->isEnabled());
        EXPECT_EQ(p.lblTextoDocumentosPendentes->text(), "Documentos em Contingência não Autorizados: 3 (Transmitir)");
        EXPECT_TRUE(p.TimerStandBy->Enabled());
        EXPECT_EQ(p.TimerStandBy->Interval(), 15 * 60000);
        // The EPEC list opens in normal mode only.
        edoc::RegistraContingenciaEPEC();
        const rtl::ScopeExit semLista([] { ScreenRegistry::Unregister(QStringLiteral("TF_eDocContingenciaEPEC")); });
        script.ExpectModal("F_eDocContingenciaEPEC", [](Form& f) { f.Close(); });
        EXPECT_TRUE(p.btnContingencia->Press());
        script.Expect("MessageDlg", kPerguntaModo, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Contingência EPEC"), int(mrOk));
        p.comboModo->Choose(2);
        ASSERT_EQ(p.comboModo->Text(), "EPEC");
        script.Expect("MessageDlg",
                      QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"),
                      int(mrOk));
        p.btnContingencia->Press();
        // Outside normal mode the tick leaves the alert alone; back in normal mode it counts again.
        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE codigo_empresa = :e AND forma_emissao = 4", {{"e", kEmpresaModo}});
        p.TimerStandBy->OnTimer(p.TimerStandBy);
        EXPECT_TRUE(p.pnlAlerta->isVisible());
        script.Expect("MessageDlg", kPerguntaModo, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("alterado com sucesso para Normal"), int(mrOk));
        p.comboModo->Choose(0);
        p.TimerStandBy->OnTimer(p.TimerStandBy);
        EXPECT_FALSE(p.pnlAlerta->isVisible());
        EXPECT_FALSE(p.pnlAlerta->isEnabled());
    });

    // Without its interval the control warns and no timer runs; turned off, nothing is counted.
    const struct {
        int ativa, intervalo;
        bool aviso;
    } casos[] = {{1, 0, true}, {0, 0, false}, {0, 5, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.intervalo);
        db().exec("UPDATE velmo_nfe.parametros SET ativa_controle_epec = :a, controle_epec_intervalo = :i WHERE codigo_empresa = :e",
                  {{"a", c.ativa}, {"i", c.intervalo}, {"e", kEmpresaModo}});
        if (c.aviso)
            script.Expect("MessageDlg",
                          QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. "
                                         "Por favor Verique!"),
                          int(mrOk));
        naTela([&](TF_eDoc_Nativo& p) {
            EXPECT_FALSE(p.TimerStandBy->Enabled());
            EXPECT_FALSE(p.pnlAlerta->isVisible());
        });
        referencia.reset();
    }
}

// Each tab's "Envia" and "Inutiliza" reach its own routine, with what the library's start-up
// registers: with nothing ticked, the NF-e send asks for a note and the CT-e send for a CT-e; the
// voiding dialog opens on the NF-e voidings from the load tab and on the service-note series'
// from the service-note tab.
TEST_F(ModoEmissao, ActionsGoToTheRoutineOfTheVisibleTab) {
    edoc::RegistraEnvioNFeNativo();
    edoc::RegistraInutilizacaoEDoc();
    // One voiding of the NF-e series and one of the service notes' series.
    db().exec("UPDATE velmo_ven.parametros SET serie_nfse = 'S9' WHERE codigo_empresa = :e", {{"e", kEmpresaModo}});
    db().exec("INSERT INTO velmo_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, data_criacao, "
              "usuario_criacao, motivo, codigo_empresa, numero_protocolo, indicador_operacao) VALUES "
              "(98521, '7', 1, 2, velmo.sysdate(), 'VELMO', 'Faixa pulada da série sete', :e, '141000000098521', 1), "
              "(98522, 'S9', 3, 4, velmo.sysdate(), 'VELMO', 'Faixa pulada da série de serviço', :e, '141000000098522', 1)",
              {{"e", kEmpresaModo}});
    std::vector<QStringList> series;
    const auto dialogo = [this, &series] {
        script.ExpectModal("F_Inutilizacao_eDoc", [&series](Form& f) {
            auto& t = static_cast<edoc::TF_Inutilizacao_eDoc&>(f);
            QStringList s;
            for (int r = 0; r < t.DBGrid1->ViewRowCount(); ++r) s << t.DBGrid1->ViewText(r, QStringLiteral("SERIE"));
            series.push_back(s);
            t.B_Sair->Click();
        });
    };
    naTela([&](TF_eDoc_Nativo& p) {
        p.b_DesmarcarTodos->Press();
        script.Expect("MessageDlg", QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), int(mrOk));
        p.btnEnvia->Press();
        EXPECT_TRUE(script.Done());
        dialogo();
        p.btnInutiliza->Press();
        EXPECT_TRUE(script.Done());
    });
    // The service-note tab, as an issuing program opens it on the demo's notes 504 to 506.
    velmo::LimpaClausulaIn(21);
    velmo::InsereClausulaInNumeros(21, {20404, 20405, 20406});
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        auto& p = static_cast<TF_eDoc_Nativo&>(f);
        ASSERT_TRUE(p.abaNFSeAtiva());
        dialogo();
        p.btnInutiliza->Press();
        // Its send, with no service note ticked, is refused by the selection check.
        p.b_DesmarcarTodos->Press();
        script.Expect("MessageDlg", QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), int(mrOk));
        p.btnEnvia->Press();
        EXPECT_TRUE(script.Done());
        f.Close();
    });
    painel().gerenciarNFSe(21);
    ASSERT_EQ(series.size(), 2u);
    EXPECT_TRUE(series[0].contains(QStringLiteral("7")) && series[0].contains(QStringLiteral("S9"))) << series[0].join(u',').toStdString();
    EXPECT_EQ(series[1], QStringList{QStringLiteral("S9")});
    // The trip tab of the demo's trip 936001: the CT-e side; its voiding is refused before any kit call.
    velmo::LimpaClausulaIn(14);
    velmo::InsereClausulaInNumeros(14, {936001});
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        auto& p = static_cast<TF_eDoc_Nativo&>(f);
        ASSERT_TRUE(p.abaCTeAtiva());
        p.b_DesmarcarTodos->Press();
        script.Expect("MessageDlg", QStringLiteral("Atenção! Selecione um CTe para prosseguir! "), int(mrOk));
        p.btnEnvia->Press();
        EXPECT_TRUE(script.Done());
        autoridade.limpaRequisicoes();
        script.Expect("MessageDlg", QStringLiteral("Norma Técnica 2023.001"), int(mrOk));
        p.btnInutiliza->Press();
        EXPECT_EQ(script.shown.back().icon, "error");
        EXPECT_TRUE(autoridade.requisicoes().empty());
        // Its status asks the CT-e servers.
        EXPECT_TRUE(p.btnAtualizaStatus->Press());
        EXPECT_EQ(consultasStatus(), (std::vector<std::string>{"cte/PR", "cte/SVC-SP"}));
        EXPECT_FALSE(p.btnAtualizaStatus->isEnabled());
        f.Close();
    });
    painel().gerenciarViagem();

    // Country 5860: the status button does nothing.
    db().exec("UPDATE velmo.config_velmo SET codigo_pais_empresa = 5860");
    naTela([&](TF_eDoc_Nativo& p) {
        autoridade.limpaRequisicoes();
        p.btnAtualizaStatus->Press();
        EXPECT_TRUE(autoridade.requisicoes().empty());
        EXPECT_TRUE(p.btnAtualizaStatus->isEnabled());
        EXPECT_TRUE(p.RichProgresso->Text().isEmpty());
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// "Exporta XML" on the load tab as a clerk uses it, with what the library's start-up registers: a
// note in typing is refused; the authorised note's stored XML is written under its access key once a
// folder is chosen (a cancelled folder dialog writes nothing); a kit failure stored in place of the
// XML, a missing XML and a key that is a path are said, and nothing of them is written.
TEST_F(ModoEmissao, ExportAsksTheFolderAndWritesEachXml) {
    edoc::RegistraExportacaoNativo();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    db().exec("UPDATE velmo_nfe.nota_fiscal SET arquivo_nfe = '<nfeProc>9452</nfeProc>' WHERE id_nota_fiscal = 9452");
    const QString chave = db().scalar("SELECT chave_acesso FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9452").toString();
    ASSERT_FALSE(chave.isEmpty());
    const QString pergunta = QStringLiteral("Deseja realmente Exportar o XML?");
    naTela([&](TF_eDoc_Nativo& p) {
        const auto marca = [&p](std::initializer_list<long long> notas) {
            for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r) {
                const long long id = p.DBTVRomaneio->ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong();
                p.DBTVRomaneio->SetChecked(r, QStringLiteral("SEL"), std::find(notas.begin(), notas.end(), id) != notas.end());
            }
        };
        marca({9451});
        script.Expect("MessageDlg", QStringLiteral("A(s) nota(s) 30451 selecionada(s) não podem ser exportadas!"), int(mrOk));
        p.btnExporta->Press();
        EXPECT_TRUE(script.Done());

        marca({9452});
        script.Expect("MessageDlg", pergunta, int(mrYes));
        script.Expect("SelectFolder", QString(), QVariant());
        p.btnExporta->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(QDir(pasta.path()).isEmpty());
        EXPECT_TRUE(p.btnExporta->isEnabled());
        EXPECT_TRUE(p.btnEnvia->isEnabled());

        script.Expect("MessageDlg", pergunta, int(mrYes));
        script.Expect("SelectFolder", QString(), pasta.path());
        p.btnExporta->Press();
        EXPECT_TRUE(script.Done());
        QFile f(QDir(pasta.path()).filePath(chave + QStringLiteral(".xml")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "<nfeProc>9452</nfeProc>");
        EXPECT_EQ(p.RichProgresso->Lines(),
                  (QStringList{"Recuperando XML", "", QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta.path()}));
        EXPECT_TRUE(p.btnExporta->isEnabled());

        // The cancelled note 9453, as its row may hold it.
        const struct {
            const char* xml;
            const char* chave;
            const char* erro;
        } falhas[] = {
            {"EXCEPTION|EspdArquivoException|XML não encontrado", nullptr, "Problemas ao exportar XML!\rEspdArquivoException XML não encontrado"},
            {nullptr, nullptr, "Problemas ao exportar XML!\rO documento \""},
            {"<nfeProc/>", "../fora", "Problemas ao exportar XML!\rNome de arquivo inválido: \"../fora\"."},
        };
        marca({9453});
        for (const auto& c : falhas) {
            SCOPED_TRACE(c.erro);
            db().exec("UPDATE velmo_nfe.nota_fiscal SET arquivo_nfe = :x, chave_acesso = COALESCE(:c, chave_acesso) WHERE id_nota_fiscal = 9453",
                      {{"x", c.xml ? QVariant(QString::fromUtf8(c.xml)) : QVariant()}, {"c", c.chave ? QVariant(QString::fromUtf8(c.chave)) : QVariant()}});
            script.Expect("MessageDlg", pergunta, int(mrYes));
            script.Expect("SelectFolder", QString(), pasta.path());
            script.Expect("MessageDlg", QString::fromUtf8(c.erro), int(mrOk));
            p.btnExporta->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(script.shown.back().icon, "error");
            EXPECT_TRUE(p.btnExporta->isEnabled());
        }
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{chave + QStringLiteral(".xml")});
        EXPECT_FALSE(QFile::exists(pasta.path() + QStringLiteral("/../fora.xml")));
    });
}

// Voiding from the load tab's "Inutiliza", as a clerk does it: the voiding dialog, the kit at the
// fake authority. The same range again is the authority's refusal, stored nowhere; a motive too
// short for the layout is refused by the dialog before the kit is called.
TEST_F(ModoEmissao, VoidingThroughTheKitReadsTheAuthoritysAnswer) {
    edoc::RegistraInutilizacaoEDoc();
    // The clerk's session is in another company: the voiding is the panel's company's.
    db().exec("CALL velmo.pkg_velmo__set_empresa(:e)", {{"e", kEmpresaModo == 1 ? 2 : 1}});
    const QString motivo = QStringLiteral("Numeração pulada por falha do sistema");
    const struct {
        const char* inicial;
        const char* final_;
        QString motivo;
        const char* resposta;
    } casos[] = {
        {"9101", "9103", motivo, "102 - Inutilização de número homologado"},
        {"9101", "9103", motivo, "256 - Rejeição: Uma NF-e da faixa já está inutilizada"},
        {"9104", "9104", QStringLiteral("curta"), "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"},
    };
    naTela([&](TF_eDoc_Nativo& p) {
        autoridade.limpaRequisicoes();
        script.ExpectModal("F_Inutilizacao_eDoc", [&](Form& f) {
            auto& t = static_cast<edoc::TF_Inutilizacao_eDoc&>(f);
            t.cbOperacao->Choose(0);
            for (const auto& c : casos) {
                SCOPED_TRACE(c.resposta);
                script.Expect("MessageDlg", QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), int(mrYes));
                script.Expect("MessageDlg", QString::fromUtf8(c.resposta), int(mrOk));
                t.DBEdit_Serie->TypeText(QStringLiteral("1"));
                t.DBEdit_NumeroInicial->TypeText(QString::fromLatin1(c.inicial));
                t.DBEdit_NumeroFinal->TypeText(QString::fromLatin1(c.final_));
                t.DBEdit_Motivo->TypeText(c.motivo);
                t.B_Grava->Press();
                EXPECT_TRUE(script.Done());
            }
            t.B_Sair->Click();
        });
        p.btnInutiliza->Press();
    });
    EXPECT_EQ(db().scalar("SELECT string_agg(concat_ws('/', codigo_empresa, serie, numero_inicial, numero_final, motivo, "
                          "length(numero_protocolo) = 15), '|') FROM velmo_mat.inutilizacao_nfe WHERE numero_inicial BETWEEN 9100 AND 9199")
                  .toString()
                  .toStdString(),
              QStringLiteral("%1/1/9101/9103/%2/t").arg(kEmpresaModo).arg(motivo).toStdString());
    int pedidos = 0;
    for (const auto& r : autoridade.requisicoes()) pedidos += r.servico == "NFeInutilizacao4";
    EXPECT_EQ(pedidos, 2);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(ModoEmissao, TabChangeArrangesTheButtonsAndTheModes) {
    edoc::RegistraExportacaoNativo();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    db().exec("UPDATE velmo_nfe.nota_fiscal SET arquivo_nfe = '<nfeProc>9452</nfeProc>' WHERE id_nota_fiscal = 9452");
    // The load has a manifest: its tab shows beside the load tab.
    db().exec("INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, sequencial_romaneio) VALUES (98511, :e, :r)", {{"e", kEmpresaModo}, {"r", kRomaneioModo}});
    naTela([&](TF_eDoc_Nativo& p) {
        ASSERT_TRUE(p.TabSheetMDFe->TabVisible());
        ASSERT_TRUE(testes::clicaAba(p.TabSheetMDFe));
        EXPECT_EQ(p.LblDanfeDacte->text(), "DAMDFE");
        EXPECT_TRUE(p.btnEncerra->isVisible());
        EXPECT_TRUE(p.btnExporta->isVisible());
        EXPECT_FALSE(p.btnPreview->isVisible());
        EXPECT_FALSE(p.btnInutiliza->isVisible());
        EXPECT_FALSE(p.btnComprovante->isVisible());

        // The clerk leaves the manifest's list on another mode; the load tab brings its own list.
        modoteste::aceitaModo(script, *p.comboModo, p.comboModo->Items().value(2));
        EXPECT_EQ(p.comboModo->ItemIndex(), 2);
        ASSERT_TRUE(testes::clicaAba(p.TabSheetRomaneio));
        EXPECT_EQ(p.LblDanfeDacte->text(), "DANFE");
        EXPECT_FALSE(p.btnEncerra->isVisible());
        for (QWidget* w : std::initializer_list<QWidget*>{p.btnPreview, p.btnExporta, p.btnInutiliza, p.btnComprovante, p.btnDocumentos,
                                                          p.btnTermoCompromisso})
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_FALSE(p.BtnCertificados->isVisible());
        EXPECT_EQ(p.comboModo->Items(), (QStringList{"Normal", "SVC-RS", "EPEC"}));
        EXPECT_EQ(p.comboModo->Text(), "Normal");
        // The billing undo's control rows follow the current note of the load.
        EXPECT_EQ(p.Q_VerificaControle->Active(), false);
        p.Q_VerificaControle->Open();
        EXPECT_EQ(p.Q_VerificaControle->ParamByName("P_NOTA_SAIDA").value().toLongLong(),
                  p.Q_Romaneio->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger());
        p.Q_VerificaControle->Close();
        // An export of the authorised note writes its lines into the memo.
        for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r)
            p.DBTVRomaneio->SetChecked(r, QStringLiteral("SEL"), p.DBTVRomaneio->ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong() == 9452);
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Exportar o XML?"), int(mrYes));
        script.Expect("SelectFolder", QString(), pasta.path());
        p.btnExporta->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(p.RichProgresso->Text().isEmpty());
    });
    // Closing clears the memo and stops the EPEC count.
    EXPECT_TRUE(F_eDoc_Nativo->RichProgresso->Text().isEmpty());
    EXPECT_FALSE(F_eDoc_Nativo->TimerStandBy->Enabled());

    // The demo's trip 936001 with its CT-e: the trip tab arranges the buttons for the CT-e.
    velmo::LimpaClausulaIn(14);
    velmo::InsereClausulaInNumeros(14, {936001});
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        auto& p = static_cast<TF_eDoc_Nativo&>(f);
        ASSERT_TRUE(p.TabSheetViagem->TabVisible());
        ASSERT_TRUE(testes::clicaAba(p.TabSheetViagem));
        EXPECT_EQ(p.LblDanfeDacte->text(), "DACTE");
        for (QWidget* w : std::initializer_list<QWidget*>{p.btnDocumentos, p.btnPreview, p.btnExporta, p.btnInutiliza})
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        for (QWidget* w : std::initializer_list<QWidget*>{p.btnComprovante, p.btnTermoCompromisso, p.btnEncerra, p.BtnCertificados})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        f.Close();
    });
    painel().gerenciarViagem();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The database's routine that writes a note's emission form (the panel's send reaches it with the
// list's motive, see the send tests): a contingency form keeps its motive and time, the normal form
// clears both, and a missing note, motive or unknown form is refused with the row as it was.
class FormaEmissaoGravada : public billingtest::BibliotecaClonada {};

TEST_F(FormaEmissaoGravada, TheNoteTakesTheFormAndItsMotiveAndRefusalsLeaveItAsItWas) {
    const auto grava = [&](long long nota, int forma, const char* motivo) {
        db().exec("CALL velmo_nfe.pkg_nota_fiscal__setarformaemissao(CAST(:n AS numeric), CAST(:f AS numeric), CAST(:j AS varchar))",
                  {{"n", nota}, {"f", forma}, {"j", QString::fromUtf8(motivo)}});
    };
    const auto linha = [&] {
        return db().scalar("SELECT forma_emissao || '|' || COALESCE(justificativa_contingencia, '-') || '|' || "
                           "CASE WHEN data_contingencia IS NULL THEN '-' ELSE 'data' END FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9451")
            .toString();
    };
    grava(9451, 4, "Sem rede");
    EXPECT_EQ(linha(), "4|Sem rede|data");
    grava(9451, 6, "Sem energia");
    EXPECT_EQ(linha(), "6|Sem energia|data");
    grava(9451, 1, "outro");
    EXPECT_EQ(linha(), "1|-|-");

    const struct {
        long long nota;
        int forma;
        const char* motivo;
        const char* erro;
    } recusas[] = {
        {999999, 1, "", "Nota Fiscal 999999 não localizada."},
        {9451, 6, "", "Informe o Motivo da Contingência."},
        {9451, 6, "  ", "Informe o Motivo da Contingência."},
        {9451, 2, "Sem rede", "Forma de emissão 2 inválida."},
    };
    for (const auto& c : recusas) {
        SCOPED_TRACE(c.erro);
        try {
            grava(c.nota, c.forma, c.motivo);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_TRUE(ExceptionMessage(e).contains(QString::fromUtf8(c.erro))) << ExceptionMessage(e).toStdString();
        }
        EXPECT_EQ(linha(), "1|-|-");
    }
}
