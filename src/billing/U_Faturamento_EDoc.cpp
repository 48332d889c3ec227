/*
 * Hands the loads and manifests ticked on the billing screen to an e-document panel, generates a
 * manifest for a load, and exports notes as XML or DANFE. Panel and DANFE component come from
 * registered factories, and the screen reports when one is unavailable. The panel and export
 * actions write the ticked numbers under a selection key first (14 for loads, 16 for manifests, 22
 * for notes), so the key must be filled before the panel or the export runs. A refusal shows a
 * warning and leaves by an abort exception, which skips the rest of the action.
 */
#include "billing/U_Faturamento_EDoc.h"

#include <QDir>
#include <QFile>
#include <QPalette>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_EDoc_SQL.h"
#include "billing/U_Faturamento_Faturar_SQL.h"
#include "billing/U_Faturamento_Servicos.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/os/Folders.h"
#include "platform/os/Zip.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace billing {

using namespace platform::ui;
using platform::db::Sql;

namespace {

// A function-local static is constructed on first use, so a factory can be registered even during
// the static initialisation of another source file.
FabricaEDocInterface& fabricaEDocInterface() {
    static FabricaEDocInterface f;
    return f;
}
FabricaComponenteNFe& fabricaComponenteNFe() {
    static FabricaComponenteNFe f;
    return f;
}

// Does not return: callers put it in a plain if and rely on the abort to skip what follows.
void aviso(const char* texto) {
    MessageDlg(QString::fromUtf8(texto), MsgDlgType::mtWarning, mbOK);
    rtl::Abort();
}

// The file name of a note: only the digits of its stored access key, never a path.
QString nomeArquivoNota(const QVariant& idNota, const QString& chave, const char* extensao) {
    // Only ASCII digits pass, so separators and letters drop out: a key stored as "NFe 12/34" with
    // ".xml" gives "1234.xml".
    QString digitos;
    for (QChar c : chave)
        if (c >= u'0' && c <= u'9') digitos += c;
    // Without this check, notes lacking a key would all get the bare extension as their name and
    // overwrite each other.
    if (digitos.isEmpty())
        throw rtl::Exception(QStringLiteral("A nota fiscal %1 não tem chave de acesso válida.").arg(idNota.toLongLong()));
    return digitos + QLatin1String(extensao);
}

// Replaces an existing file of that name. The write is compared with the size of the UTF-8 bytes,
// not of the text, since an accented letter takes two bytes. The flush brings a failure of the
// buffered write to light here, where it can still be raised.
void gravaTexto(const QString& arquivo, const QString& texto) {
    QFile f(arquivo);
    const QByteArray dados = texto.toUtf8();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dados) != dados.size() || !f.flush())
        throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(arquivo));
}

// Clears the key and adds the numbers of the ticked rows, in grid order, in one statement. A row
// the check refuses gets its warning and a silent abort; the rows before it stay under the key.
void marcadosNaChave(Grid* g, const QString& marca, int chave, const std::function<const char*(Grid&, int)>& recusa,
                     const QString& campoNumero) {
    // Cleared before anything else, so numbers of an earlier selection do not mix with this one.
    velmo::LimpaClausulaIn(chave);
    QList<long long> numeros;
    for (int r = 0; r < g->ViewRowCount(); ++r) {
        if (g->ViewText(r, marca) != QLatin1String("1")) continue;
        if (const char* aviso_ = recusa(*g, r)) {
            // The accepted numbers are written before the warning, because aviso does not return.
            // With loads 5 and 7 accepted and 9 refused, the key holds 5 and 7 when the abort
            // leaves.
            velmo::InsereClausulaInNumeros(chave, numeros);
            aviso(aviso_);
        }
        numeros << g->ViewValue(r, campoNumero).toLongLong();
    }
    velmo::InsereClausulaInNumeros(chave, numeros);
}

// One call of the panel that serves the company, released after it; the screen's notes mode
// ends with it, also when the panel fails. False when no panel is registered.
bool chamaPainel(TF_Faturamento& tela, long long empresa, const std::function<void(IImplementsEdoc&)>& chamada) {
    std::unique_ptr<IImplementsEdoc> painel = CreateEDocInterface(empresa);
    if (!painel) return false;
    // Runs on return and on exception alike. The panel is released explicitly first, so it is gone
    // before the screen's notes mode is switched off.
    rtl::ScopeExit libera{[&] {
        painel.reset();
        tela.setExibindoNotasPaineis(0);
    }};
    chamada(*painel);
    return true;
}

}  // namespace

// A later registration replaces the earlier one.
void RegistraEDocInterface(FabricaEDocInterface fabrica) { fabricaEDocInterface() = std::move(fabrica); }
void RegistraComponenteNFe(FabricaComponenteNFe fabrica) { fabricaComponenteNFe() = std::move(fabrica); }

// Null means either that no factory is registered or that the factory has nothing for this
// company; callers treat both as not available.
std::unique_ptr<IImplementsEdoc> CreateEDocInterface(long long empresa) {
    return fabricaEDocInterface() ? fabricaEDocInterface()(empresa) : nullptr;
}

std::unique_ptr<TComponenteNFe> CriaComponenteNFe(int empresa) {
    return fabricaComponenteNFe() ? fabricaComponenteNFe()(empresa) : nullptr;
}

// Goes through the notes twice: the first pass only looks for missing XML, the second writes. With
// no note under the key neither loop does anything, no archive is created and the function returns
// normally. The component is used in mode 1 only, so it may be null in mode 0.
void ExportaNotasSelecionadas(int modo, const QString& pasta, TComponenteNFe* componente, const QString& modelo) {
    Sql consulta(QString::fromUtf8(kEDoc_NotasExportacao));
    auto& q = consulta.Open();
    const bool varias = q.RecordCount() > 1;
    // A note whose XML was never stored has nothing to export: refused before any file is written.
    QStringList semXml;
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("ARQUIVO_NFE")).AsString().trimmed().isEmpty())
            semXml << q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsString();
    if (semXml.size() == 1)
        throw rtl::Exception(QStringLiteral("A nota fiscal %1 não tem o XML gravado: nenhum arquivo foi exportado.").arg(semXml.first()));
    if (!semXml.isEmpty())
        throw rtl::Exception(QStringLiteral("As notas fiscais %1 não têm o XML gravado: nenhum arquivo foi exportado.")
                                 .arg(semXml.join(QStringLiteral(", "))));
    const QDir destino(pasta);
    // Whether this holds a value decides each note's route below: into the archive, or straight
    // into the chosen folder.
    std::optional<platform::os::ArquivoZip> zip;
    if (varias)
        zip.emplace(destino.filePath(QStringLiteral("ArquivosCompactados - ") +
                                     (modo == 0 ? QStringLiteral("XML") : QStringLiteral("Danfe")) + QStringLiteral(".zip")));
    // The check above left the query at its end, so it is rewound here.
    for (q.First(); !q.Eof(); q.Next()) {
        const QString xml = q.FieldByName(QStringLiteral("ARQUIVO_NFE")).AsString();
        const QString nome = nomeArquivoNota(q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value(),
                                             q.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), modo == 0 ? ".xml" : ".pdf");
        if (modo == 0) {
            // Into the archive straight from the stored text: no file in the temporary folder.
            if (zip) zip->Adiciona(nome, xml.toUtf8());
            else gravaTexto(destino.filePath(nome), xml);
            continue;
        }
        // The component renders to a file on disk, so a DANFE meant for the archive passes through
        // the temporary folder first.
        const QString arquivo = zip ? platform::os::tempFolder() + nome : destino.filePath(nome);
        try {
            componente->ExportarDanfe(QStringLiteral("1"), xml, modelo, 1, arquivo, false);
        } catch (const std::exception& e) {
            // Raised again with a message for the user, keeping the component's own text after it.
            throw rtl::Exception(QStringLiteral(" Falha ao obter a DANFE da NFe!") + u'\r' + QString::fromUtf8(e.what()));
        }
        if (zip) {
            // Set up before the file is added, so the temporary copy is removed even when adding
            // it to the archive raises.
            rtl::ScopeExit apaga{[&arquivo] { QFile::remove(arquivo); }};
            zip->AdicionaArquivo(arquivo);
        }
    }
    if (zip) zip->Fecha();
}

// ---- the screen's handlers ---------------------------------------------------------------

QColor TF_Faturamento::CorSituacaoMDFe(const QString& situacao, bool semMDFe) {
    // The situation is tested before semMDFe, so a row in "A" gets the highlight colour whatever
    // semMDFe says; red is left for rows with none of the listed codes. "D" and "P" return an
    // invalid QColor, which stands for no colour of its own.
    if (situacao == QLatin1String("D") || situacao == QLatin1String("P")) return {};
    if (situacao == QLatin1String("A")) return QPalette().color(QPalette::Highlight);
    if (situacao == QLatin1String("G")) return QColor(0x80, 0x80, 0x80);
    if (situacao == QLatin1String("C")) return QColor(0xFF, 0x80, 0x40);
    if (situacao == QLatin1String("E")) return QColor(0x00, 0x80, 0x00);
    if (semMDFe) return QColor(0xFF, 0x00, 0x00);
    return QColor(Qt::black);
}

// Checks that all ticked loads are in "F" or "I", fills key 14, adds the child loads and opens the
// panel. The screen is refreshed only after a panel has run.
void TF_Faturamento::b_eDocClick(QObject*) {
    acaoComTela([this] {
        if (ContaRomaneiosSelecionados() == 0) aviso("Selecione um romaneio para continuar.");
        marcadosNaChave(cxGrid1DBTableView1, QStringLiteral("SELECAO_EDOC"), 14, [](Grid& g, int r) -> const char* {
            const QString tipo = g.ViewValue(r, QStringLiteral("TIPO_ROMANEIO")).toString();
            if (tipo != QLatin1String("F") && tipo != QLatin1String("I"))
                return "Para continuar todos os romaneios selecionados devem estar na situação \"Faturado\" ou \"Autorizado\".";
            return nullptr;
        }, QStringLiteral("SEQUENCIAL_ROMANEIO"));
        // Reads the key it adds to, so it must follow the filling of the key. It runs once and
        // therefore brings in direct children only, not the children of those children.
        Sql(QString::fromUtf8(kEDoc_InsereRomaneiosFilhos)).Exec();

        // With date control on, the panel gets the billing date and company before it is told to
        // manage the loads.
        const bool chamado = chamaPainel(*this, empresaDaLinha(), [this](IImplementsEdoc& painel) {
            if (FparametroControleDataFaturamento == 1)
                painel.parametroControleDataFaturamento(1, AdrockDateTimeEdit3_new->Date().toString(QStringLiteral("dd/MM/yyyy")),
                                                        int(CodigoSelecionado()));
            painel.gerenciarRomaneio();
        });
        if (!chamado) return naoDisponivel();
        if (FparametroControleDataFaturamento == 1) AtualizaPainel();
        AdrockDateTimeEdit2Exit(this);
        LocalizaRomaneio(0);
    });
}

void TF_Faturamento::b_eDocMDFeClick(QObject*) {
    acaoComTela([this] {
        if (ContaMDFeSelecionados() == 0) aviso("Selecione um romaneio para continuar!");
        // The key takes the manifest's number here, not the load's, so a row without one has to be
        // refused: its blank text would be converted to 0.
        marcadosNaChave(grdMDFeDBTableView1, QStringLiteral("SELECAO"), 16, [](Grid& g, int r) -> const char* {
            if (g.ViewValue(r, QStringLiteral("ID_MDFE")).toString().trimmed().isEmpty())
                return "Para continuar todos os romaneios selecionados devem estar com situação diferente de \"Sem MDFe\".";
            return nullptr;
        }, QStringLiteral("ID_MDFE"));
        if (!chamaPainel(*this, empresaDaLinha(), [](IImplementsEdoc& painel) { painel.gerenciarMDFe(); })) return naoDisponivel();
        if (FparametroControleDataFaturamento == 1) AtualizaPainel();
    });
}

void TF_Faturamento::btnGerarMDFeClick(QObject* sender) {
    const int marcados = ContaMDFeSelecionados();
    if (marcados == 0) aviso("Não foi selecionado um Romaneio para gerar o MDFe.");
    if (marcados > 1) aviso("É permitido selecionar apenas 1 romaneio para gerar o MDFe.");
    Grid* g = grdMDFeDBTableView1;
    // Exactly one row is ticked by the count above; -1 marks that the search has not found it, and
    // the loop stops at the first match.
    int linha = -1;
    for (int r = 0; r < g->ViewRowCount() && linha < 0; ++r)
        if (g->ViewText(r, QStringLiteral("SELECAO")) == QLatin1String("1")) linha = r;
    if (linha < 0) return;
    if (!g->ViewValue(linha, QStringLiteral("ID_MDFE")).toString().trimmed().isEmpty())
        aviso("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\".");
    // A carrier that issues no freight documents has the manifest issued in the company's name.
    if (g->ViewValue(linha, QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE")).toInt() == 0 &&
        Sql(QString::fromUtf8(kEDoc_TransportadoraPropria)).Bind("CODIGO_EMPRESA", CodigoSelecionado()).Value().toLongLong() == 0) {
        // Reached when the carrier's flag is 0 and no registered carrier shares the company's
        // CNPJ. With the flag at 1 the condition stops early and the count is not queried.
        MessageDlg(QStringLiteral("Não é possível gerar o MDFe porque a transportadora \"") +
                       g->ViewValue(linha, QStringLiteral("CODIGO_TRANSPORTADORA")).toString() + QStringLiteral(" - ") +
                       g->ViewValue(linha, QStringLiteral("NOME_TRANSPORTADORA")).toString() +
                       QStringLiteral("\" está configurada para gerar o MDFe em nome da Empresa do Romaneio e não foi encontrada "
                                      "uma transportadora com o mesmo CNPJ cadastrado."),
                   MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    Sql(QString::fromUtf8(kFaturar_Mdfe)).Bind("seq_romaneio", g->ViewValue(linha, QStringLiteral("SEQUENCIAL_ROMANEIO")).toLongLong()).Exec();
    MessageDlg(QStringLiteral("Operação concluída."), MsgDlgType::mtInformation, mbOK);
    b_executaClick(sender);
}

void TF_Faturamento::cxButton7Click(QObject*) { ExportaDocumentosNFe(1); }

void TF_Faturamento::btnXMLConsultaClick(QObject*) { ExportaDocumentosNFe(0); }

void TF_Faturamento::ExportaDocumentosNFe(int modo) {
    // Stands outside the try, so a refusal for lack of ticked notes leaves key 22 untouched.
    if (ContaNotasConsultaSelecionadas() == 0) aviso("Selecione ao menos uma nota para continuar.");
    // Key 22 ends empty however the export ends; a failure to clear it does not hide the first one.
    bool limpa = true;
    // The flag stays true until the normal clearing at the end is about to run. An earlier failure
    // therefore clears the key in the handler, while a failure of that last clearing is not tried
    // a second time.
    try {
        velmo::LimpaClausulaIn(22);
        Grid* g = cxDBTConsulta;
        QList<long long> notas;
        for (int r = 0; r < g->ViewRowCount(); ++r)
            if (g->ViewText(r, QStringLiteral("cxConsulta")) == QLatin1String("1"))
                notas << g->ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong();
        velmo::InsereClausulaInNumeros(22, notas);

        const int empresaNFe = int(CodigoSelecionado());
        std::unique_ptr<TComponenteNFe> componente;
        QString modelo;
        if (modo == 1) {
            componente = CriaComponenteNFe(empresaNFe);
            if (!componente) {
                naoDisponivel();
            } else {
                modelo = Sql(QString::fromUtf8(kEDoc_ParametrosNFe)).Bind("CODIGO_EMPRESA", empresaNFe).Text();
                // A company without a template of its own uses the portrait one from the
                // component's template folder.
                if (modelo.isEmpty()) modelo = QDir(componente->GetDiretorioTemplates()).filePath(QStringLiteral("Danfe/retrato.rtm"));
            }
        }
        QString pasta;
        // When the component is unavailable or the user cancels the folder choice, nothing is
        // exported and control still reaches the clearing below.
        if ((modo == 0 || componente) && DialogService::Instance().SelectFolder(QString(), pasta)) {
            ExportaNotasSelecionadas(modo, pasta, componente.get(), modelo);
            MessageDlg(modo == 0 ? QStringLiteral("XML(s) exportado(s) com sucesso!") : QStringLiteral("Danfe(s) exportado(s) com sucesso!"),
                       MsgDlgType::mtInformation, mbOK);
        }
        limpa = false;
        velmo::LimpaClausulaIn(22);
    } catch (...) {
        if (limpa) {
            try {
                velmo::LimpaClausulaIn(22);
            } catch (...) {
            }
        }
        // Passes on the first error; one raised while clearing the key was swallowed above.
        throw;
    }
}

}  // namespace billing
