#include "invoicing/U_NFe.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <functional>
#include <vector>

#include "frame/U_NFe_Msg.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_NFe_Gerador.h"
#include "invoicing/U_NFe_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/os/Browser.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace invoicing {

using namespace platform::ui;
using platform::db::Sql;

platform::ui::GlobalForm<TF_NFe> F_NFe;

namespace {

const QString kCR = QString(QChar(13));

void Negrito(Label* l, bool negrito) {
    QFont f = l->font();
    f.setBold(negrito);
    l->setFont(f);
}

void Repinta(QWidget* w) {
    w->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

TF_NFe::TF_NFe(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_NFe"));
    setWindowTitle(QStringLiteral(" Nota Fiscal Eletrônica"));
    resize(360, 120);
    GaugeProgressao = new QProgressBar(this);
    GaugeProgressao->setObjectName(QStringLiteral("GaugeProgressao"));
    GaugeProgressao->setGeometry(12, 86, 336, 20);
    lblBuscandoNFs = new Label(this, QStringLiteral("lblBuscandoNFs"), QStringLiteral("Buscando dados das Notas Fiscais"));
    lblBuscandoNFs->setGeometry(12, 10, 336, 18);
    lblMontandoNFe = new Label(this, QStringLiteral("lblMontandoNFe"), QStringLiteral("Montando NF-e"));
    lblMontandoNFe->setGeometry(12, 34, 336, 18);
    lblGravandoNFe = new Label(this, QStringLiteral("lblGravandoNFe"), QStringLiteral("Gravando arquivo NF-e"));
    lblGravandoNFe->setGeometry(12, 58, 336, 18);
    Relatorio = new platform::print::Relatorio(this);
    Relatorio->setObjectName(QStringLiteral("Relatorio"));
}

void TF_NFe::mostraEtapa(Label* anterior, Label* atual) {
    if (anterior) Negrito(anterior, false);
    if (atual) {
        Negrito(atual, true);
        atual->setVisible(true);
    }
    Repinta(this);
}

int TF_NFe::mostraConferencia() {
    if (!relatorioMontado_) {
        // The logo goes into the page header once.
        nfe::MontaRelatorioConferencia(*Relatorio, conferencia_, velmo::RetornaLogotipo());
        relatorioMontado_ = true;
    }
    Relatorio->Dispositivo = QStringLiteral("Screen");
    velmo::VisualizaRelatorio(*Relatorio);
    return conferencia_.notas.Active() ? conferencia_.notas.RecordCount() : 0;
}

void TF_NFe::gerarNFe(const TNronf& nronf, int count, const QString& tpnf, qint64 nfini, int funcaoEmissor) {
    nfe::VerificaQuantidade(count);
    count = std::max(count, 0);
    const nfe::TextosTipo* textos = nfe::TextosDoTipo(tpnf);
    if (!textos)
        throw rtl::Exception(
            QStringLiteral("Não é possível gerar o arquivo NF-e de notas do tipo \"%1\" nesta versão.").arg(tpnf));

    // 1
    GaugeProgressao->setMaximum(std::max(count, 1));
    GaugeProgressao->setValue(0);
    lblBuscandoNFs->setText(count < 2 ? QStringLiteral("Buscando dados da Nota Fiscal")
                                      : QStringLiteral("Buscando dados das Notas Fiscais"));
    for (Label* l : {lblBuscandoNFs, lblMontandoNFe, lblGravandoNFe}) l->setVisible(false);

    // 2
    QString pasta, ip, porta;
    int ambiente = 0, tipoEmissor = 0, imprimeConferencia = 0;
    {
        Sql p(nfe::Q_Parametros_NFe_SQL);
        p.Bind("CODIGO_EMPRESA", velmo::RetornaEmpresa());
        auto& q = p.Open();
        if (!q.Eof()) {
            pasta = q.FieldByName(QStringLiteral("PASTA_DESTINO_NFE")).AsString();
            ambiente = int(q.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).AsInteger());
            ip = q.FieldByName(QStringLiteral("IP_NFE")).AsString();
            porta = q.FieldByName(QStringLiteral("PORTA_NFE")).AsString();
            tipoEmissor = int(q.FieldByName(QStringLiteral("TIPO_EMISSOR")).AsInteger());
            imprimeConferencia = int(q.FieldByName(QStringLiteral("IMPRIME_DANFE_CONFERENCIA")).AsInteger());
        }
    }

    // 3: the requested notes, and what the list of notes without text shows of each.
    velmo::LimpaClausulaIn(1);
    {
        QList<long long> todas;
        for (int i = 0; i < count; ++i) todas << nronf[size_t(i)];
        velmo::InsereClausulaInNumeros(1, todas);
    }
    velmo::TMnota pedidas;
    std::vector<qint64> chavesPedidas;
    for (int i = 0; i < count; ++i) {
        Sql resumo(textos->resumo);
        resumo.Bind("SEQUENCIAL_NOTA", QVariant::fromValue(nronf[size_t(i)]));
        const QList<nfe::Campos> r = nfe::LinhasCampos(resumo.Open());
        if (r.isEmpty()) continue;
        pedidas.push_back({QString::number(nronf[size_t(i)]), r[0]["nota"], r[0]["serie"], r[0]["destinatario"]});
        chavesPedidas.push_back(nronf[size_t(i)]);
    }

    // 4
    mostraEtapa(nullptr, lblBuscandoNFs);
    const QList<nfe::Campos> notas = nfe::LeCabecalhos(*textos);

    // 5
    QList<qint64> escritas;
    if (!notas.isEmpty()) {
        if (funcaoEmissor == 1) {
            setVisible(true);
            mostraEtapa(lblBuscandoNFs, lblMontandoNFe);
        }
        velmo::LimpaClausulaIn(2);
        {
            QList<long long> ids;
            for (const nfe::Campos& c : notas)
                if (!c["ID_NOTA_FISCAL"].trimmed().isEmpty()) ids << c["ID_NOTA_FISCAL"].toLongLong();
            velmo::InsereClausulaInNumeros(2, ids);
        }
        if (tipoEmissor != 1) {
            nfe::OpcoesTexto op;
            op.tpnf = tpnf;
            op.nfini = nfini;
            op.ambiente = ambiente;
            op.pasta = pasta;
            op.usuario = velmo::RetornaUsuario();
            op.servidor = velmo::RetornaDataServidor();
            nfe::ArquivoTexto arquivo(op);
            // Every note is read and checked before the first is archived: a field the text cannot
            // hold refuses the whole hand-off with nothing written.
            QList<nfe::NotaLida> lidas;
            for (const nfe::Campos& c : notas) {
                GaugeProgressao->setValue(GaugeProgressao->value() + 1);
                lidas << nfe::LeNota(*textos, tpnf, c);
                if (tipoEmissor == 2) nfe::MontaBloco(tpnf, lidas.back().texto, lidas.back().numero);
            }
            for (const nfe::NotaLida& n : lidas) {
                if (tipoEmissor != 2) {
                    escritas << n.sequencial;
                    continue;
                }
                if (arquivo.adiciona(n)) escritas << n.sequencial;
            }
            mostraEtapa(lblMontandoNFe, lblGravandoNFe);
            if (tipoEmissor == 2) {
                const nfe::ArquivoGerado r = arquivo.conclui();
                if (!r.nome.isEmpty())
                    MessageDlg(QStringLiteral("Arquivo ") + r.nome + QStringLiteral(" gerado com sucesso!") + kCR +
                                   QStringLiteral("Salvo em: ") + pasta,
                               MsgDlgType::mtInformation, mbOK);
            }
            Negrito(lblGravandoNFe, false);
        }
    }

    // 6
    if (tipoEmissor == 2) {
        velmo::TMnota semTexto;
        for (size_t i = 0; i < pedidas.size(); ++i)
            if (!escritas.contains(chavesPedidas[i])) semTexto.push_back(pedidas[i]);
        if (!semTexto.empty()) {
            velmo::F_NFe_Msg = Form::Create<velmo::TF_NFe_Msg>(this);
            rtl::ScopeExit libera{[] {
                if (velmo::F_NFe_Msg.Assigned()) velmo::F_NFe_Msg->Free();
            }};
            velmo::F_NFe_Msg->preencher_grid(semTexto, short(semTexto.size()));
            velmo::F_NFe_Msg->ShowModal();
        }
    }

    // 7
    Close();

    // 8, 9
    if (funcaoEmissor == 1 && imprimeConferencia == 1) {
        const int registros = mostraConferencia();
        if (tipoEmissor == 1 && registros > 0 &&
            MessageDlg(QStringLiteral("NF-e(s) gerada(s) com sucesso!") + kCR + QStringLiteral("Deseja transmití-la(s)?"),
                       MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
            QString motivo;
            if (const auto url = nfe::UrlEmissorWeb(ip, porta, &motivo)) {
                if (!platform::os::openUrl(*url))
                    MessageDlg(QStringLiteral("Não foi possível abrir o navegador no endereço ") + url->toString() + '.',
                               MsgDlgType::mtWarning, mbOK);
            } else {
                MessageDlg(motivo, MsgDlgType::mtWarning, mbOK);
            }
        }
    }

    // 10
    velmo::LimpaClausulaIn(2);
}

}  // namespace invoicing
