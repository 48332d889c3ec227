-- The CPF mask beside the CNPJ one, for the favoured party's document of a payable title.
UPDATE velmo.config_velmo SET mascara_cpf = '999.999.999-99;0;_' WHERE mascara_cpf IS NULL;
