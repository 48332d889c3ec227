#pragma once
// The helper routines every screen calls by name. Each one that reads the database runs its own
// query on the shared connection ("Data_Base") and keeps nothing between calls.
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

#include "platform/db/Params.h"
#include "platform/rtl/Decimal.h"

class QGroupBox;
class QLineEdit;

namespace platform::db {
class DataSet;
}
namespace platform::ui {
class Grid;
}

namespace velmo {

// ---- database lookups ----

// The value of one column of the configuration row; Null when the table has no row. A column
// that does not exist fails with the database's error.
QVariant RetornaConfig(const QString& coluna);
// The first column of the first row of `tabela` whose `colunaChave` equals the key (bound as
// its text); Null when no row. `coluna` may be a column or one of the expressions the screens
// use (COUNT, SUM, MIN, MAX, NVL/COALESCE of columns); `condicaoExtra` is a fixed condition of
// the caller, added as "AND (...)"; values it needs are :name parameters given in `parametros`.
QVariant RetornaValorCampo(const QString& tabela, const QString& coluna, const QString& colunaChave,
                           const QString& condicaoExtra, const QVariant& valorChave,
                           const platform::db::Params& parametros = {});
// Every column of the first row found, as parameters named as the columns, of the columns'
// types, whose values are their texts (empty text for Null); null when no row.
std::unique_ptr<platform::db::Params> RetornaRegistro(const QString& tabela, const QString& colunas,
                                                      const QString& colunaChave, const QString& condicaoExtra,
                                                      const QVariant& valorChave,
                                                      const platform::db::Params& parametros = {});
// The database server's date and time.
QDateTime RetornaDataServidor();
// The database user, in upper case.
QString RetornaUsuario();
// The database user's numeric id.
long long RetornaCodigoUsuario();
// The session's current company.
QVariant RetornaEmpresa();
// The company's legal name in upper case; "<Todas>" for a code of 0 or less.
QString RetornaNomeEmpresa(long long codigoEmpresa);
// The current company's logo; a null image when there is none or it cannot be read.
QImage RetornaLogotipo();
// The company's activity branch ("FRIG", "SOAP" ...); empty when the company does not exist.
QString RetornaRamoAtividade(long long codigoEmpresa);
// The meat-plant branches ("FRIG", "SOAP"), whose notes and loads follow the plant's rules.
bool RamoFrigOuSoap(const QString& ramo);
// A mask in the notation of the system's screens ("0000000 0", "lll 9a99") as a Qt input mask.
QString MascaraEdicao(const QString& mascara);
// The database name in upper case.
QString RetornaNomeBanco();
// The next value of a sequence; any failure gives "Sequence <name> não existe!".
long long RetornaSequencia(const QString& nomeSequencia);
// "Janeiro" ... "Dezembro" for 1 to 12.
QString RetornaNomeMes(int mes);

// ---- selection table, audit log, user preferences ----

// Deletes the rows of one key of the session's selection table.
void LimpaClausulaIn(int chave);
// One row under the key: numbers in NUMERO, dates in DATA, texts in CARACTER; any other type
// raises "Tipo de dado inválido!".
void InsereClausulaIn(int chave, const QVariant& valor);
// Many numbers under the key in one statement.
void InsereClausulaInNumeros(int chave, const QList<long long>& valores);
// Many texts under the key in one statement (empty texts are kept as NULL).
void InsereClausulaInTextos(int chave, const QStringList& valores);

// Whether a list screen was created in this load of the library; the audit log is written only
// then. The list screens set it when they are created.
void DefineTelaListaCriada(bool criada = true);
bool TelaListaCriada();
// Writes one audit row when auditing is on (ativa_log_auditoria = 0), the user is not the schema
// owner and a list screen exists; then commits the session's open work. A failing insert is
// ignored: the audit never makes its caller fail.
void GravaLog(const QString& observacao, const QString& acao, const QString& form);

// The ticks of the check boxes placed directly in the group box, stored as the user's preference
// for `form` (ini text: one section per check box, key "Checked", "True" or "False"). No commit.
void GravaPreferenciaUsuario(const QString& form, QGroupBox* grupo);
// Sets those check boxes from the stored preference; a box without a readable value keeps its
// state.
void CarregaPreferenciaUsuario(const QString& form, QGroupBox* grupo);

// ---- fiscal, document and business-rule helpers ----

// The access key of a fiscal document checked against the typed note; the messages (empty when
// valid) are also left in `mensagens`. The key's issuer is checked only when `cnpjAceito` is
// given (it must be `cnpjEmitente` or `cnpjAceito`).
QString ValidaChaveAcesso(const QString& chave, int codigoEstado, const QString& cnpjEmitente,
                          const QDate& dataEmissao, int modelo, int serie, long long numero,
                          const QString& cnpjAceito, QString& mensagens);
// "99.999.999/9999-99" and "999.999.999-99" forms of the text's digits, left in both arguments;
// an alphanumeric CNPJ keeps its letters (upper case). A text without digits raises EConvertError.
QString FormataCNPJ(QString& texto, QString& formatado);
QString FormataCPF(QString& texto, QString& formatado);
// True when the database accepts the text as a CPF or CNPJ (alphanumeric included: see
// velmo_mat.cnpj); the one check of a typed tax id.
bool ValidaCNPJ(const QString& cnpj);

// The ICMS of one purchase-note item, with the note's discount and expenses apportioned to it.
// `paisEmpresa`: the configured company country when the caller read it once for many items.
void CalculaICMS(rtl::Decimal& aliquota, rtl::Decimal& reducao, rtl::Decimal& base, const rtl::Decimal& descontoNota,
                 const rtl::Decimal& valorItem, const rtl::Decimal& totalNota, const rtl::Decimal& despesasNota,
                 const rtl::Decimal& freteItem, const rtl::Decimal& ipiItem, int tipoTributacao,
                 int ajustaArredondamento, rtl::Decimal& descontoRateado, rtl::Decimal& despesasRateadas,
                 rtl::Decimal& valorIcms, int recalculaBase, int calculaValor, long long idNota, long long idItem,
                 int ignoraDesconto, int tributacao2, const rtl::Decimal& percentualReducaoValor,
                 const rtl::Decimal& acrescimoValor, int usaValorFixo, const rtl::Decimal& valorFixo,
                 const QVariant* paisEmpresa = nullptr);
// Gives the note's rounding remainder of discount and expenses to its item of largest value.
void AjustaRateioDescontoAcrescimo(rtl::Decimal& descontoRateado, rtl::Decimal& despesasRateadas, int naoUsado,
                                   long long idNota, long long idItem, const rtl::Decimal& despesasNota,
                                   const rtl::Decimal& descontoNota, const rtl::Decimal& valorItem);
// The ST/DIEF operation code of a nature; `tiposNatureza` is the list of nature types as the
// screens write it ("'E', 'S'"). Null when no row.
QVariant RetornaOperacaoStDief(const QString& tiposNatureza, long long codigoNatureza, const rtl::Decimal& valorImposto);
bool CSTMonofasica(const QString& codigoSituacao);
int ProdutoTributacaoMonofasica(const QString& tipo, long long sequencialProduto);
QString RetornaUnidadeTributavel(long long sequencialProduto);
void RetornaAdRemCombustivel(rtl::Decimal& adRem, rtl::Decimal& indiceMistura, const QString& codigoMaterial,
                             const QDate& dataEntrada);
// Flag -1 reads the deferral of the tax situation; 1 enables the edit, anything else clears and
// disables it.
void HabilitaDiferimento(const QString& codigoSituacao, QLineEdit* edit, int& diferimento);
bool ConsultaSefazObrigatoria(const QString& processo, long long codigoEmpresa, long long idEntidade);
bool IgnoraConsultaSefaz(long long idEntidade);
QString ValidaPesagem(long long idPesagem, long long sequencialRomaneio);
int EntidadeAtiva(long long idEntidade);
bool CategoriaPedidoAtiva(long long idCategoria);
// Returns when the user may manifest a CT-e; otherwise warns and aborts silently.
void VerificaPermissaoCTe();
bool VerificaAcessoTela(const QString& form, const QString& acao);
bool RecursoApiHabilitado(const QString& servico, const QString& recurso);
QVariant RetornaRegiaoCliente(long long codigoCliente);
int LiberacaoVencimentoPagar(const QString& numeroTitulo, const QString& usuarioLiberado, long long codigoEmpresa,
                             long long codigoFornecedor, const QDate& dataVencimento);
QString FormataNumeroTituloReceber(const QString& numeroTitulo, const QString& separador, const QString& formato,
                                   long long codigoEmpresa, const QString& parcela);

// ---- slip approval ----

bool VerificaHomologacaoBoleto(const QString& conta, bool avisa, long long sequencialContaCorrente,
                               long long idEspecieCobranca);
bool PermiteImprimirBoleto(const QString& naoUsado, long long idTituloReceber);
bool PermiteImprimirBoletosNota(long long sequencialNotaSaida);

// ---- files, folders, PDF, outside programs, station, spreadsheets ----

// The user's temporary folder, with a trailing separator.
QString RetornaDiretorioTemp();
inline QString GetNomeDiretorioTemp() { return RetornaDiretorioTemp(); }
QString RetornaPastaEspecial(int numero);
QString RetornaPastaDadosComuns();
// True when the shared library file can be loaded.
bool VerificaDLL(const QString& caminho);
// PDF merging is linked in: nothing to install or register.
void InstalaDLLsPDF(bool mostraMensagem);
// Merges the PDFs, in list order, into the temporary folder under `nome`; gives that path.
QString JuntaArquivosPDF(const QStringList& arquivos, const QString& nome, QString& caminho);
// The file opened by the desktop's program for it; a PDF the desktop has no program for is shown
// in the reports' preview. False when the file does not exist or nothing could show it.
bool AbreArquivo(const QString& caminho);
// The file sent to the printer (the default one when no name is given), that many copies, under
// a job title when one is given (a print queue is then watched for it); a PDF the desktop cannot
// print is drawn on the printer by the system itself. False when the file does not exist or could
// not be sent (no program and no printer).
bool ImprimeArquivo(const QString& caminho, const QString& impressora = {}, int copias = 1, const QString& titulo = {});
// A PDF in the reports' preview, page by page; false when it cannot be read.
bool MostraPdf(const QString& caminho);
// A PDF drawn on the printer (the default one when no name is given); false when there is no such
// printer or the file cannot be read.
bool ImprimePdf(const QString& caminho, const QString& impressora = {}, int copias = 1, const QString& titulo = {});
QString RetornaNomeEstacao(QString& nome);
// The spreadsheet file the user chooses, under the name it is written with (a ".xls" name
// becomes ".xlsx"); empty when cancelled or when an existing file is not to be replaced.
QString SelecionaArquivoExcel(QString& nome);
// Exports the visible columns of the dataset behind a grid to a chosen spreadsheet file.
void ExportaGridExcel(platform::db::DataSet& dados);
// Exports what the grid shows to a chosen spreadsheet file: its visible columns in their order,
// under their captions, and its rows in view order (filters and sorting as shown).
void ExportaGridExcel(platform::ui::Grid& grid);
// The export itself, to a given file; gives the path written.
QString ExportaGridExcel(platform::ui::Grid& grid, const QString& arquivo);
// The export itself, to a given file: the visible fields (every field with `todosCampos`), on a
// sheet of the given name (the library's default when empty). Gives the path written.
QString ExportaDataSetExcel(platform::db::DataSet& dados, const QString& arquivo, const QString& planilha = {},
                            bool todosCampos = false);
// The name a spreadsheet is written under. There is no writer of the old binary .xls format
// here: a ".xls" name gets the extension ".xlsx"; any other name stays.
QString NomeArquivoXlsx(const QString& arquivo);

}  // namespace velmo
