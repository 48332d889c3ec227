#pragma once
// The texts of the freight bill detail and of its transported notes.
namespace freight {

// The next bill number of :EMPRESA: the CT-e function's number when it issues CT-e (:UTILIZA_CTE
// 1) in production (:AMBIENTE 1); otherwise the highest of its numbering scope (the company
// when :CONTROLA is 1, else the companies that share one numbering) plus one.
extern const char Q_NumeroCTRC_SQL[];
// The series of the company's outgoing freight category (:EMPRESA).
extern const char Q_Parametro_Categoria_SQL[];
// Price per tonne, toll, description and freight type of a price (:ID_PRECO_FRETE) of :EMPRESA.
extern const char Q_PrecoFrete_SQL[];
// The freight CFOP of a pair of states (:UF_REMETENTE, :UF_DESTINATARIO) with their regions.
extern const char Q_NaturezaOperacaoFrete_SQL[];
// The conservation types (RESFRIADO, CONGELADO) of the products of an outgoing note (:NOTA) of
// :EMPRESA.
extern const char Q_ProdutosTransportados_SQL[];

// The constant lists of the insurance's responsible party and of the unit of measure.
extern const char Q_ResponsavelSeguro_SQL[];
extern const char Q_UnidadeMedida_SQL[];

// What the field exits show: an entity (:ID) with its composed address; a city (:ID); a cargo
// nature (:ID); a carrier (:ID); a driver (:ID); a state (:UF); the ICMS situation's reduction
// (:CODIGO) is the list's Q_SituacaoTributaria_SQL; a vehicle's description (:CODIGO) and its
// brand, plate, plate state and trailer plate (:CODIGO).
extern const char Q_Entidade_SQL[];
extern const char Q_Cidade_SQL[];
extern const char Q_NaturezaCarga_SQL[];
extern const char Q_Transportadora_SQL[];
extern const char Q_Motorista_SQL[];
extern const char Q_Estado_SQL[];
extern const char Q_DescricaoVeiculo_SQL[];
extern const char Q_Veiculo_SQL[];

// The searches of the coded fields (their quoted aliases are the dialog's titles).
extern const char Pesquisa_Entidade_SQL[];        // :USUARIO
extern const char Pesquisa_Propriedade_SQL[];     // :ENTIDADE
extern const char Pesquisa_Cidade_SQL[];
extern const char Pesquisa_PrecoFrete_SQL[];      // :EMPRESA
extern const char Pesquisa_NaturezaCarga_SQL[];
extern const char Pesquisa_Transportadora_SQL[];  // :WordSearch
extern const char Pesquisa_Estado_SQL[];          // :WordSearch
extern const char Pesquisa_Motorista_SQL[];
extern const char Pesquisa_Viagem_SQL[];
extern const char Pesquisa_Veiculo_SQL[];
extern const char Pesquisa_CFOP_SQL[];
extern const char Pesquisa_SituacaoICMS_SQL[];

// The transported notes of a bill (:ID_FRETE_CTRC) and their update texts.
extern const char Q_FreteCTRCNota_SQL[];
extern const char UpdFreteCTRCNota_Insert_SQL[];
extern const char UpdFreteCTRCNota_Modify_SQL[];
extern const char UpdFreteCTRCNota_Delete_SQL[];
// The stored notes of a bill (:ID_FRETE_CTRC), first first, with their model's description.
extern const char Q_ModeloNotasFrete_SQL[];
// Authorised or contingency NF-e with their outgoing notes.
extern const char Pesquisa_NotaPropria_SQL[];
// The number of an outgoing note (:SEQUENCIAL).
extern const char Q_NumeroNotaSaida_SQL[];
// The outgoing note and NF-e key of a number (:NUMERO): the chosen note (:SEQUENCIAL) when it has
// that number, else the first of the company (:EMPRESA).
extern const char Q_ChaveNotaPropria_SQL[];

}  // namespace freight
