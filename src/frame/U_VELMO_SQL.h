#pragma once
// Helpers that change a query's SQL at run time (optional blocks, text replacement), reopen a
// dataset on its current record, and tell whether the record being edited really changed.
#include <QString>
#include <QStringList>

class QObject;

namespace platform::db {
class DataSet;
class Query;
}  // namespace platform::db

namespace velmo {

// Switches every optional block of each name on or off. A block that is on reads
// "/*N(I)*/ ... /*N(F)*/"; off, it is one comment "/*N(R) ... N(R)*/" whose colons are doubled,
// so the query no longer sees its parameters.
void HabilitaBlocoSQL(platform::db::Query& query, const QStringList& nomes, bool habilita);
// Replaces every occurrence, scanning on after each replacement (a replacement is never rescanned).
QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo);
// SubstituiTexto on each line of the query's SQL.
void SubstituiTextoSQL(platform::db::Query& query, const QString& antigo, const QString& novo);
// Closes and reopens, back on the record that was current when it is still there.
void AtualizaDataSet(platform::db::DataSet& dataset);
// Whether the record being edited or inserted holds a change.
bool RegistroAlterado(platform::db::DataSet* query);
// Creates a query on the shared connection with that SQL, opens it and hands it over; the caller
// owns it (also when opening fails: the variable holds it then).
platform::db::Query* AbreQuery(platform::db::Query*& variavel, const QString& sql);
// Closes every open query owned by the form.
void FechaQueries(QObject* form);

// The texts of the frame's helpers and screens; each is registered as "VELMO.<name>".

// C_EntryGrid2
// The rights of the session to insert, change and delete (1 = denied).
extern const char LeDireitos_SQL[];

// C_EntryGrid5
// The empty criteria list of the filter screens.
extern const char Criterios_SQL[];

// U_FiltroGlobal
// The advisory locks the session holds, one text per lock.
extern const char LocksConsultivos_SQL[];

// U_Banco
// The bank register.
extern const char Q_Banco_SQL[];
// A new bank.
extern const char UPD_Banco_Insert_SQL[];
// A changed bank; OLD_CODIGO_BANCO is its code before the change.
extern const char UPD_Banco_Modify_SQL[];
// A removed bank (OLD_CODIGO_BANCO).
extern const char UPD_Banco_Delete_SQL[];

// U_Biblioteca
// The session settings saved under the "*BDE*" prefix.
extern const char SessaoBDE_SQL[];
// Removes the session settings saved under the "*BDE*" prefix.
extern const char LimpaSessaoBDE_SQL[];

// U_Erro
// Keeps the accounting inconsistencies of the failed posting.
extern const char GravaInconsistencia_SQL[];
// Clears the kept accounting inconsistencies.
extern const char ZeraInconsistencia_SQL[];
// The clerk's text of a database message (mensagem).
extern const char MensagemErro_SQL[];
// The clerk's text of a package message (mensagem).
extern const char MensagemPkg_SQL[];

// U_Login_Confirmacao
// The confirmation login's probe of its session.
extern const char Login_Query1_SQL[];
// Whether the employee of a user name (USUARIO) may return a customer's load.
extern const char PermiteClienteDevRomaneio_SQL[];

// U_ProcessarContabilizacaoInconsistencia
// The accounting inconsistencies kept, by date and kind.
extern const char Q_Inconsistencia_SQL[];

// U_Datamodule_Library
// The session's date and number formats.
extern const char SetNlsParameters_SQL[];
// Makes a company (empresa) the session's current one.
extern const char SetEmpresa_SQL[];

// U_VELMO
// The server's clock.
extern const char RetornaDataServidor_SQL[];
// The session's user name.
extern const char RetornaUsuario_SQL[];
// The number of the session's user.
extern const char RetornaCodigoUsuario_SQL[];
// The session's current company.
extern const char RetornaEmpresa_SQL[];
// The name of a company (empresa).
extern const char RetornaNomeEmpresa_SQL[];
// The database's name.
extern const char RetornaNomeBanco_SQL[];
// The logo of the session's current company; two lines.
extern const char RetornaLogotipo_SQL[];
// The branch of a company (CODIGO_EMPRESA); two lines.
extern const char RetornaRamoAtividade_SQL[];
// The next number of a sequence (nome, its name as text).
extern const char RetornaSequencia_SQL[];

// U_VELMO_Boleto
// The slip approval of a collection kind (especie) and account (conta).
extern const char VerificaHomologacaoBoleto_SQL[];
// A receivable title (titulo): its kind, its account and the NF-e of its note.
extern const char PermiteImprimirBoleto_SQL[];
// One title of each kind and account of a note (nota).
extern const char PermiteImprimirBoletosNota_SQL[];

// U_VELMO_Fiscal
// Whether a CNPJ (cnpj) is valid ("N" when not).
extern const char ValidaCNPJ_SQL[];
// The other items of an entry note (nota, item): count, discount, expenses and largest value.
extern const char AjustaRateioDescontoAcrescimo_SQL[];
// Whether a tax situation (codigo) is single-phase.
extern const char CSTMonofasica_SQL[];
// The single-phase taxation of a product (sequencial_produto) for a kind (tipo).
extern const char ProdutoTributacaoMonofasica_SQL[];
// The taxable unit of a product (produto).
extern const char RetornaUnidadeTributavel_SQL[];
// The ad rem ICMS and blend index of a fuel material (material) on a date (data).
extern const char RetornaAdRemCombustivel_SQL[];
// Whether an entity (entidade) skips the SEFAZ register check.
extern const char IgnoraConsultaSefaz_SQL[];
// A weighing (pesagem) and what makes it usable for a load (romaneio).
extern const char ValidaPesagem_SQL[];
// Whether an entity (entidade) is active.
extern const char EntidadeAtiva_SQL[];
// Whether an order category (categoria) is active.
extern const char CategoriaPedidoAtiva_SQL[];
// Whether the session's employee may bill a CT-e.
extern const char VerificaPermissaoCTe_SQL[];
// Whether a resource (recurso) of an API service (servico) has an address.
extern const char RecursoApiHabilitado_SQL[];
// The state and state region of a customer (cliente).
extern const char RetornaRegiaoCliente_SQL[];
// Whether a payable title may fall due on a date.
extern const char LiberacaoVencimentoPagar_SQL[];
// The formatted number of a receivable title.
extern const char FormataNumeroTituloReceber_SQL[];

// U_VELMO_Selecao
// Clears the selection rows of a key (Chave).
extern const char LimpaClausulaIn_SQL[];
// :NUMEROS is the numbers' text separated by commas.
extern const char InsereClausulaInNumeros_SQL[];
// Many texts under one key (TEXTOS: a text array).
extern const char InsereClausulaInTextos_SQL[];
// An audit row of the session's user (form, action, log).
extern const char GravaLog_SQL[];
// The preferences of the session's user on a form (FORM, PREFERENCIA), changed or added.
extern const char GravaPreferenciaUsuario_SQL[];
// The preferences of the session's user on a form (FORM).
extern const char CarregaPreferenciaUsuario_SQL[];

// U_Cadastros: the description and search texts of the register catalogue (lookup fields).
// A butcher customer of the order's agent (CODIGO_REPRESENTANTE) by entity code (CODIGO), not
// blocked by its latest block-history row; its trade name.
extern const char ClienteAgenteDescricao_SQL[];
// The butcher customers of the order's agent, for the word search.
extern const char ClienteAgentePesquisa_SQL[];
// A butcher customer of any agent that serves the order's customer (CODIGO_CLIENTE_PEDIDO), by
// entity code (CODIGO), not blocked; its company name.
extern const char ClienteAgentesClienteDescricao_SQL[];
// The butcher customers of the agents that serve the order's customer, for the word search.
extern const char ClienteAgentesClientePesquisa_SQL[];
// The name of a carrier (CODIGO), whether its entity is active, and whether it makes transport documents.
extern const char TransportadoraDescricao_SQL[];
// The carriers whose name is like the words searched (wordsearch).
extern const char TransportadoraPesquisa_SQL[];
// The description, state and capacity of a vehicle (CODIGO).
extern const char VeiculoDescricao_SQL[];
// The active vehicles with plate, driver and ownership.
extern const char VeiculoPesquisa_SQL[];
// The name of an employee (CODIGO) and whether its entity is active.
extern const char FuncionarioDescricao_SQL[];
// The employees whose name is like the words searched (wordsearch).
extern const char FuncionarioPesquisa_SQL[];
// The description and key of a delivery sector (CODIGO).
extern const char SetorDescricao_SQL[];
// The delivery sectors.
extern const char SetorPesquisa_SQL[];
// The name of a bank (CODIGO).
extern const char BancoDescricao_SQL[];
// The banks.
extern const char BancoPesquisa_SQL[];
// The entities: the trade name of one (:CODIGO) and the search over all of them.
extern const char EntidadeDescricao_SQL[];
extern const char EntidadePesquisa_SQL[];
// The name of a customer (CODIGO), whether its entity is active, and its trade name.
extern const char ClienteDescricao_SQL[];
// The customers with trade name and CNPJ/CPF.
extern const char ClientePesquisa_SQL[];
// The description and key of a product (CODIGO).
extern const char ProdutoDescricao_SQL[];
// The products with their unit.
extern const char ProdutoPesquisa_SQL[];

}  // namespace velmo
